/*
 * Sets up a hidden window with a private window class, and takes both down again. The class name
 * is computed from the object's address, so the constructor and close() arrive at the same name
 * without storing it. A null handle marks a window that is closed.
 */
#include "qor/qor_ogl/InternalWindow.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"

#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace QOR::OGL {
namespace {

constexpr LONG kClientSize = 8;
constexpr DWORD kExtendedStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;

LRESULT CALLBACK InternalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

/// Each window has a class of its own, and with it a device context of its own.
std::array<char, 64> classNameOf(const InternalWindow* window)
{
    std::array<char, 64> name{};
    // Address 0x1A2B gives OpenGL0000000000001A2B; with its NUL, that takes 23 of the 64 bytes.
    std::snprintf(name.data(), name.size(), "OpenGL%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(window));
    return name;
}

} // namespace

InternalWindow::InternalWindow(int x, int y)
{
    const auto className = classNameOf(this);
    HINSTANCE executable = GetModuleHandleW(nullptr);

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_CLASSDC;
    windowClass.lpfnWndProc = InternalWindowProc;
    windowClass.hInstance = executable;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = className.data();
    if (RegisterClassExA(&windowClass) == 0)
        QOR_THROW_MSG("Unable to register window class");
    // Takes the class back if window creation fails below; the dismissal at the end leaves that to
    // close().
    ScopeExit unregister([&] { UnregisterClassA(className.data(), executable); });

    RECT frame = {0, 0, kClientSize, kClientSize};
    // Grows the client area outward by the frame, so left and top may turn negative: with a border
    // of 8 on both sides, left is -8, right is 16 and the width is 24.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, kExtendedStyle);
    handle_ = CreateWindowExA(
        kExtendedStyle, className.data(), nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x,
        y, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, executable, nullptr);
    if (!handle_)
        QOR_THROW_MSG("Unable to create window");
    unregister.dismiss();
}

InternalWindow::~InternalWindow()
{
    ignoreFailure([this] { close(); });
}

void InternalWindow::close()
{
    // Cleared first, so a second call does nothing, even the destructor's after a close() that
    // threw.
    HWND window = std::exchange(handle_, nullptr);
    if (!window)
        return;

    HDC dc = GetDC(window);
    const bool released = dc && ReleaseDC(window, dc) != 0;
    DestroyWindow(window);
    // Windows refuses to unregister a class that still has a window, so this follows
    // DestroyWindow.
    const bool unregistered = UnregisterClassA(classNameOf(this).data(), GetModuleHandleW(nullptr)) != 0;

    // Tested before the release, because a null dc makes released false as well.
    QOR_ASSERT_TEXT(dc, "hDC != 0");
    if (!released)
        QOR_THROW_MSG("Unable to release the device context");
    if (!unregistered)
        QOR_THROW_MSG("Unable to unregister window class");
}

} // namespace QOR::OGL
