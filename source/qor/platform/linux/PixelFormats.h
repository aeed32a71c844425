#pragma once

#include <EGL/egl.h>

#include <vector>

namespace QOR::System::internal {

/// An EGL configuration, seen as a pixel format of Windows.
struct PixelFormat {
    EGLConfig config;
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
    /// 0 without multisampling.
    int samples;
    bool floatingPoint;
    bool doubleBuffered;

    int colourBits() const { return red + green + blue + alpha; }

    /// One sample of 8-bit channels: what GDI's ChoosePixelFormat chooses from.
    bool isPlain() const { return red == 8 && green == 8 && blue == 8 && samples == 0 && !floatingPoint; }
};

/// The formats of every device context: the plain ones first, and small ones before large ones, so that the
/// first match for a request is the best. Format number n is element n - 1.
const std::vector<PixelFormat>& pixelFormats();

/// The format of that number, or null with the last error set.
const PixelFormat* findPixelFormat(int number);

} // namespace QOR::System::internal
