#pragma once

#include "qor/platform/Platform.h"

namespace QOR::OGL {

/// A window of 8 by 8 pixels that is never shown. It gives a rendering context that draws to no window of the
/// host a device context of its own. Internal to the library; made and destroyed on one thread.
class InternalWindow {
public:
    /// Places the window at a desktop position, which decides the display that it belongs to.
    /// @throws InternalException if the system refuses; nothing is left behind then.
    InternalWindow(int x, int y);
    explicit InternalWindow(POINTL position) : InternalWindow(position.x, position.y) {}

    /// Closes the window, dropping any failure.
    ~InternalWindow();

    InternalWindow(const InternalWindow&) = delete;
    InternalWindow& operator=(const InternalWindow&) = delete;

    HWND handle() const { return handle_; }

    /// Removes the window and its window class, unless that has been done.
    /// @throws InternalException for the first step that failed, after doing all of them.
    void close();

private:
    HWND handle_ = nullptr;
};

} // namespace QOR::OGL
