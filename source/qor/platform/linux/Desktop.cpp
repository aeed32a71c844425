/*
 * Holds the process's one desktop behind a mutex and turns handles into the records they stand
 * for. Callers make a LockedDesktop, look a handle up with find(), and may use the record it
 * points to only while that lock lives. The EGL display is kept apart from the desktop and needs
 * no lock.
 */
#include "qor/platform/linux/Desktop.h"

#include <EGL/eglext.h>

#include <algorithm>

namespace QOR::System::internal {
namespace {

std::mutex gDesktopMutex;

Desktop* theDesktop()
{
    // Never destroyed: a host's static objects may still free their contexts and windows at exit.
    static auto* const desktop = new Desktop;
    return desktop;
}

EGLDisplay openDisplay()
{
    EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return eglInitialize(opened, nullptr, nullptr) ? opened : EGL_NO_DISPLAY;
}

} // namespace

Window* Desktop::find(HWND window)
{
    const auto found = windows.find(window);
    return found != windows.end() ? &found->second : fail<Window*>(ERROR_INVALID_WINDOW_HANDLE);
}

Window* Desktop::find(HDC dc)
{
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [dc](const auto& entry) { return entry.second.dc == dc; });
    return found != windows.end() ? &found->second : fail<Window*>(ERROR_INVALID_HANDLE);
}

RenderingContext* Desktop::find(HGLRC context)
{
    const auto found = contexts.find(context);
    return found != contexts.end() ? &found->second : fail<RenderingContext*>(ERROR_INVALID_HANDLE);
}

// The mutex is not recursive: a thread that holds one of these must not call a function that makes
// another, such as GetDC().
LockedDesktop::LockedDesktop() : lock_(gDesktopMutex), desktop_(theDesktop()) {}

EGLDisplay display()
{
    // A failure is kept as well: EGL_NO_DISPLAY is then the answer for the rest of the process.
    static EGLDisplay opened = openDisplay();
    return opened;
}

} // namespace QOR::System::internal
