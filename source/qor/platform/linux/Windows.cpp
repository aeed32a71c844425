/*
 * Provides the window calls of Windows without a window system: a window is a record with a class
 * name, a size and the handle of its device context. A class must be registered before a window of
 * it is made, and can be removed only after its last window is destroyed. The records are read and
 * changed under the desktop's lock. Nothing is shown and no message is delivered.
 */
#include "qor/platform/linux/Windows.h"

#include "qor/platform/linux/Desktop.h"

#include <algorithm>
#include <utility>

using namespace QOR::System::internal;

ATOM RegisterClassExA(const WNDCLASSEXA* windowClass)
{
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXA) || !windowClass->lpszClassName)
        return fail<ATOM>(ERROR_INVALID_PARAMETER);

    // Classes are known by name only, so one atom serves for all.
    const LockedDesktop desktop;
    return desktop->classes.insert(windowClass->lpszClassName).second
               ? 1
               : fail<ATOM>(ERROR_CLASS_ALREADY_EXISTS);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE /*instance*/)
{
    if (!className)
        return fail(ERROR_INVALID_PARAMETER);

    const LockedDesktop desktop;
    const auto isOfClass = [className](const auto& entry) { return entry.second.className == className; };
    // Checked before erasing, so that no living window names a class that is gone.
    if (std::any_of(desktop->windows.begin(), desktop->windows.end(), isOfClass))
        return fail(ERROR_CLASS_HAS_WINDOWS);
    return desktop->classes.erase(className) != 0 ? TRUE : fail(ERROR_CLASS_DOES_NOT_EXIST);
}

HWND CreateWindowExA(DWORD /*extendedStyle*/, LPCSTR className, LPCSTR /*title*/, DWORD /*style*/, int /*x*/,
                     int /*y*/, int width, int height, HWND /*parent*/, HMENU /*menu*/,
                     HINSTANCE /*instance*/, LPVOID /*data*/)
{
    const LockedDesktop desktop;
    if (!className || desktop->classes.count(className) == 0)
        return fail<HWND>(ERROR_CLASS_DOES_NOT_EXIST);

    HWND handle = desktop->newHandle<HWND>();
    // The window and its device context draw on the same counter, so their handles differ. A width
    // or height of 0 or less becomes 1, which keeps the later pbuffer from being empty.
    Window window{className, desktop->newHandle<HDC>(), std::max(width, 1), std::max(height, 1)};
    desktop->windows.emplace(handle, std::move(window));
    return handle;
}

BOOL DestroyWindow(HWND window)
{
    const LockedDesktop desktop;
    const Window* found = desktop->find(window);
    if (!found)
        return FALSE;

    // EGL keeps a surface that is being drawn to until its context lets go of it.
    if (found->surface != EGL_NO_SURFACE)
        eglDestroySurface(display(), found->surface);
    // The device context dies with its window. wglGetCurrentDC() may still return the handle, but
    // find() no longer knows it.
    desktop->windows.erase(window);
    return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rectangle, DWORD /*style*/, BOOL /*menu*/, DWORD /*extendedStyle*/)
{
    // These windows have no frame, so the client rectangle is already the window rectangle and
    // stays unchanged.
    return rectangle ? TRUE : fail(ERROR_INVALID_PARAMETER);
}

LRESULT DefWindowProcW(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

HCURSOR LoadCursorW(HINSTANCE /*instance*/, LPCWSTR /*name*/)
{
    return nullptr;
}

HDC GetDC(HWND window)
{
    const LockedDesktop desktop;
    const Window* found = desktop->find(window);
    return found ? found->dc : nullptr;
}

int ReleaseDC(HWND window, HDC dc)
{
    // Nothing is counted or freed; this only checks that the two belong together. Null is ruled
    // out first because GetDC() returns it for a dead window, and the two would compare equal.
    return dc && GetDC(window) == dc ? 1 : 0;
}
