#pragma once

#include "qor/platform/Platform.h"

#include <stdexcept>

namespace QOR::Test {

/// A window without a frame, as a host would bring it. It has no pixel format yet.
///
/// Ask for the style WS_VISIBLE only where it matters: Wine then waits two seconds for a window manager.
class HostWindow {
public:
    explicit HostWindow(int width = 64, int height = 64, DWORD style = 0)
    {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = "HostWindow";
        RegisterClassExA(&windowClass); // Only the first window's call has an effect.

        handle_ = CreateWindowExA(0, windowClass.lpszClassName, nullptr, WS_POPUP | style, 0, 0, width,
                                  height, nullptr, nullptr, windowClass.hInstance, nullptr);
        if (!handle_)
            throw std::runtime_error("The test's window cannot be created");
    }
    ~HostWindow() { DestroyWindow(handle_); }

    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return handle_; }
    HDC dc() const { return GetDC(handle_); }

private:
    HWND handle_;
};

} // namespace QOR::Test
