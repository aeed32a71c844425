#pragma once

#include "qor/platform/Platform.h"
#include "support/HostWindow.h"

namespace QOR::Test {

/// A double-buffered rendering context on a window of its own, made without the library.
struct NativeContext {
    NativeContext()
    {
        PIXELFORMATDESCRIPTOR wanted{};
        wanted.nSize = sizeof wanted;
        wanted.nVersion = 1;
        wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        wanted.cColorBits = 24;
        SetPixelFormat(dc, ChoosePixelFormat(dc, &wanted), &wanted);
        handle = wglCreateContext(dc);
    }
    ~NativeContext() { wglDeleteContext(handle); }

    bool makeCurrent() const { return wglMakeCurrent(dc, handle) != FALSE; }

    HostWindow window;
    HDC dc = window.dc();
    HGLRC handle = nullptr;
};

} // namespace QOR::Test
