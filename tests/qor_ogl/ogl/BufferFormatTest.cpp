#include "qor/qor_ogl/ogl/BufferFormat.h"

#include "support/Throws.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace QOR::Test {
namespace {

using namespace OGL;

TEST(BufferFormat, PredefinedFormatsMeanWhatTheyAreCalled)
{
    // Red, green, blue, alpha, stencil, depth, floating point.
    using Fields = std::array<unsigned int, 7>;
    const std::pair<BufferFormat::PredefinedFormat, Fields> cases[] = {
        {BufferFormat::PREDEFINED_FORMAT_R16F, {16, 0, 0, 0, 0, 0, true}},
        {BufferFormat::PREDEFINED_FORMAT_R32F_D24, {32, 0, 0, 0, 0, 24, true}},
        {BufferFormat::PREDEFINED_FORMAT_RG16F_D24S8, {16, 16, 0, 0, 8, 24, true}},
        {BufferFormat::PREDEFINED_FORMAT_RG32F, {32, 32, 0, 0, 0, 0, true}},
        {BufferFormat::PREDEFINED_FORMAT_RGB8_D24, {8, 8, 8, 0, 0, 24, false}},
        {BufferFormat::PREDEFINED_FORMAT_RGBA8_D24S8, {8, 8, 8, 8, 8, 24, false}},
        {BufferFormat::PREDEFINED_FORMAT_RGBA16F, {16, 16, 16, 16, 0, 0, true}},
        {BufferFormat::PREDEFINED_FORMAT_23, {16, 16, 16, 16, 8, 24, true}},
    };
    for (const auto& [name, expected] : cases) {
        const BufferFormat format(name);
        const Fields fields = {format.redBits(),           format.greenBits(),   format.blueBits(),
                               format.alphaBits(),         format.stencilBits(), format.depthBits(),
                               format.floatingPointColor()};
        EXPECT_EQ(fields, expected) << "format " << name;
    }

    for (const int unknown : {24, -1}) {
        EXPECT_EQ(messageOf([&] { BufferFormat{BufferFormat::PredefinedFormat(unknown)}; }),
                  "Trying to construct an buffer-format not recognized by this method");
    }
}

} // namespace
} // namespace QOR::Test
