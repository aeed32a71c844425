#pragma once

#include "qor/Export.h"

namespace QOR::OGL {

/// What the framebuffer of a rendering context must hold. The driver may give more bits than are asked for.
class QOR_API BufferFormat {
public:
    /// The channels and their size, with F for floating point; D24 adds 24 depth bits and S8 8 stencil bits.
    enum PredefinedFormat : int {
        PREDEFINED_FORMAT_R16F,
        PREDEFINED_FORMAT_R16F_D24,
        PREDEFINED_FORMAT_R16F_D24S8,
        PREDEFINED_FORMAT_R32F,
        PREDEFINED_FORMAT_R32F_D24,
        PREDEFINED_FORMAT_R32F_D24S8,
        PREDEFINED_FORMAT_RG16F,
        PREDEFINED_FORMAT_RG16F_D24,
        PREDEFINED_FORMAT_RG16F_D24S8,
        PREDEFINED_FORMAT_RG32F,
        PREDEFINED_FORMAT_RG32F_D24,
        PREDEFINED_FORMAT_RG32F_D24S8,
        PREDEFINED_FORMAT_RGB8,
        PREDEFINED_FORMAT_RGB8_D24,
        PREDEFINED_FORMAT_RGB8_D24S8,
        PREDEFINED_FORMAT_RGBA8,
        PREDEFINED_FORMAT_RGBA8_D24,
        PREDEFINED_FORMAT_RGBA8_D24S8,
        PREDEFINED_FORMAT_RGBA16F,
        PREDEFINED_FORMAT_RGBA16F_D24,
        PREDEFINED_FORMAT_RGBA16F_D24S8,
        PREDEFINED_FORMAT_21, ///< The same as PREDEFINED_FORMAT_RGBA16F.
        PREDEFINED_FORMAT_22, ///< The same as PREDEFINED_FORMAT_RGBA16F_D24.
        PREDEFINED_FORMAT_23  ///< The same as PREDEFINED_FORMAT_RGBA16F_D24S8.
    };

    /// Sizes are in bits. Note that stencil comes before depth.
    BufferFormat(unsigned int red, unsigned int green, unsigned int blue, unsigned int alpha,
                 unsigned int stencil, unsigned int depth, bool floatingPointColor);

    /// The format that the enumerator names.
    /// @throws InternalException for a value that is none of the enumerators.
    BufferFormat(PredefinedFormat format);

    /// @name The number of bits asked for
    /// @{
    unsigned int redBits() const { return redBits_; }
    unsigned int greenBits() const { return greenBits_; }
    unsigned int blueBits() const { return blueBits_; }
    unsigned int alphaBits() const { return alphaBits_; }
    unsigned int stencilBits() const { return stencilBits_; }
    unsigned int depthBits() const { return depthBits_; }
    /// @}

    /// Whether the colour channels hold floating-point numbers.
    bool floatingPointColor() const { return floatingPointColor_; }

private:
    unsigned int redBits_;
    unsigned int greenBits_;
    unsigned int blueBits_;
    unsigned int alphaBits_;
    unsigned int stencilBits_;
    unsigned int depthBits_;
    bool floatingPointColor_;
};

} // namespace QOR::OGL
