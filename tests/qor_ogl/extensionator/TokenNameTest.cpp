#include "qor/qor_ogl/extensionator/TokenName.h"

#include "qor/platform/OpenGL.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kUnknown = "Unknown Token";

TEST(TokenName, GivesEachValueItsOneName)
{
    const std::pair<GLenum, std::string_view> cases[] = {
        {GL_NONE, "GL_POINTS"},
        {GL_LINES, "GL_CURRENT_BIT"},
        {GL_TRIANGLES, "GL_LINE_BIT"},
        {GL_TEXTURE_2D, "GL_TEXTURE_2D"},
        {GL_TEXTURE31, "GL_TEXTURE31"},
        {GL_INVALID_FRAMEBUFFER_OPERATION, "GL_INVALID_FRAMEBUFFER_OPERATION"},
        {GL_INVALID_FRAMEBUFFER_OPERATION + 1, kUnknown},
        {GL_VIRTUAL_PAGE_SIZE_X_AMD, "VIRTUAL_PAGE_SIZE_X_AMD"},
        {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, kUnknown},
        {GL_TEXCOORD4_BIT_PGI, "GL_TEXCOORD4_BIT_PGI"},
        {GL_CLIENT_ALL_ATTRIB_BITS - 1, kUnknown},
        {GL_CLIENT_ALL_ATTRIB_BITS, "GL_CLIENT_ALL_ATTRIB_BITS"},
    };
    for (const auto& [value, name] : cases)
        EXPECT_EQ(QOROGLTokenName(value), name) << value;
}

TEST(TokenName, FindsAllSixteenBitValuesOfTheTable)
{
    int named = 0;
    for (unsigned int value = 0; value < 65536; ++value)
        named += QOROGLTokenName(value) != kUnknown;
    EXPECT_EQ(named, 3110);
}

TEST(TokenName, TakesAnyNonzeroBooleanForTrue)
{
    EXPECT_STREQ(QOROGLBoolToString(0), "GL_FALSE");
    EXPECT_STREQ(QOROGLBoolToString(1), "GL_TRUE");
    EXPECT_STREQ(QOROGLBoolToString(2), "GL_TRUE");
}

} // namespace
