#pragma once

// What the sources of the Linux layer share.

#include "qor/platform/linux/Windows.h"

#include <EGL/egl.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace QOR::System::internal {

/// A window together with its device context.
struct Window {
    std::string className;
    HDC dc = nullptr;
    int width = 0;
    int height = 0;
    int pixelFormat = 0;
    int swapInterval = 1;
    /// Made when the window is first drawn to.
    EGLSurface surface = EGL_NO_SURFACE;
};

/// What stands behind an HGLRC. The handle is not the EGL context itself, because sharing replaces that.
struct RenderingContext {
    EGLContext native = EGL_NO_CONTEXT;
    int pixelFormat = 0;
    EGLint majorVersion = 1;
    EGLint minorVersion = 0;
    /// The EGL context may hold objects, or lend them to another, and so can no longer be replaced.
    bool inUse = false;
    /// The thread that it is current on, if any.
    std::thread::id thread;
};

/// The process's window classes, windows and rendering contexts.
struct Desktop {
    std::set<std::string> classes;
    std::map<HWND, Window> windows;
    std::map<HGLRC, RenderingContext> contexts;
    std::uintptr_t lastHandle = 0;

    /// Handles are never used twice, so a stale one is always recognised.
    template <typename Handle>
    Handle newHandle()
    {
        return reinterpret_cast<Handle>(++lastHandle);
    }

    /// These answer null, and set the last error, for a handle that is not alive.
    Window* find(HWND window);
    Window* find(HDC dc);
    RenderingContext* find(HGLRC context);
};

/// The only way to the Desktop: it is the calling thread's alone while this object lives.
class LockedDesktop {
public:
    LockedDesktop();

    Desktop* operator->() const { return desktop_; }

private:
    std::lock_guard<std::mutex> lock_;
    Desktop* desktop_;
};

/// Mesa's surfaceless display, initialized on first use; EGL_NO_DISPLAY if that fails.
EGLDisplay display();

/// Sets the last error and gives the result by which a call reports failure: FALSE, 0 or null.
template <typename Result = BOOL>
Result fail(DWORD error)
{
    SetLastError(error);
    return Result{};
}

/// Makes a rendering context for a window that has a pixel format; `share` may be null.
HGLRC createContext(HDC dc, HGLRC share, EGLint majorVersion, EGLint minorVersion);

} // namespace QOR::System::internal
