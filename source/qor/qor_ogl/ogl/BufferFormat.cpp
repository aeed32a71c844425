#include "qor/qor_ogl/ogl/BufferFormat.h"

#include "qor/core/exceptions/Assert.h"

#include <iterator>

namespace QOR::OGL {
namespace {

struct Colour {
    unsigned int red, green, blue, alpha;
    bool floatingPoint;
};

struct DepthStencil {
    unsigned int depth, stencil;
};

// The predefined formats are every one of these colours with every one of these depth and stencil sizes.
constexpr Colour kColours[] = {
    {16, 0, 0, 0, true},    // R16F
    {32, 0, 0, 0, true},    // R32F
    {16, 16, 0, 0, true},   // RG16F
    {32, 32, 0, 0, true},   // RG32F
    {8, 8, 8, 0, false},    // RGB8
    {8, 8, 8, 8, false},    // RGBA8
    {16, 16, 16, 16, true}, // RGBA16F
    {16, 16, 16, 16, true}, // 21 to 23
};
constexpr DepthStencil kDepthStencils[] = {{0, 0}, {24, 0}, {24, 8}};

BufferFormat predefined(unsigned int index)
{
    if (index >= std::size(kColours) * std::size(kDepthStencils))
        QOR_THROW_MSG("Trying to construct an buffer-format not recognized by this method");

    const auto [red, green, blue, alpha, floatingPoint] = kColours[index / std::size(kDepthStencils)];
    const auto [depth, stencil] = kDepthStencils[index % std::size(kDepthStencils)];
    return {red, green, blue, alpha, stencil, depth, floatingPoint};
}

} // namespace

BufferFormat::BufferFormat(unsigned int red, unsigned int green, unsigned int blue, unsigned int alpha,
                           unsigned int stencil, unsigned int depth, bool floatingPointColor)
    : redBits_(red), greenBits_(green), blueBits_(blue), alphaBits_(alpha), stencilBits_(stencil),
      depthBits_(depth), floatingPointColor_(floatingPointColor)
{}

BufferFormat::BufferFormat(PredefinedFormat format)
    : BufferFormat(predefined(static_cast<unsigned int>(format)))
{}

} // namespace QOR::OGL
