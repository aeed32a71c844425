// Draws the picture that ReplayTest.cmake.in records, and writes its pixels to drawn.rgba.

#include "qor/ogl.h"
#include "support/ContextFixture.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

namespace QOR::OGL {
namespace {

constexpr int kPictureSize = 32;
constexpr int kImageSize = 3;

const char* const kFragmentSource = R"(
    uniform sampler2D image;
    uniform vec4 shading[2];
    uniform float glow;
    void main()
    {
        gl_FragColor = texture2D(image, gl_TexCoord[0].st) * gl_Color * shading[0] + glow * shading[1];
    }
)";

/// Nine different colours, from the middle of a larger image with padded rows.
void uploadFromPaddedRows(Texture2D& texture)
{
    PixelUnpackParameters layout;
    layout.setAlignment(PixelUnpackParameters::ALIGNMENT_8);
    layout.setRowLength(6);
    layout.setSkipRows(2);
    layout.setSkipPixels(1);

    // Not a byte longer than what OpenGL reads, so that a sanitizer sees a record that is too long.
    std::vector<std::uint8_t> bytes(4 * 24 + 4 * 3);
    std::iota(bytes.begin(), bytes.end(), 100);
    texture.subImage(0, 0, 0, kImageSize, kImageSize, Texture::FORMAT_RGB, Texture::TYPE_UNSIGNED_BYTE,
                     bytes.data(), layout);
}

/// The contents of a buffer are not captured, so this texture stays out of the picture.
void uploadFromPixelBuffer()
{
    Texture2D texture(Texture::INTERNAL_FORMAT_RGBA8, kImageSize, kImageSize, false, nullptr);
    Buffer buffer(256, Buffer::BUFFER_TYPE_UNPACK, Buffer::USAGE_STATIC_DRAW, nullptr);
    TextureUnit::Unit(0)->bind(&texture);
    buffer.bind();
    texture.subImage(0, 0, 0, kImageSize, kImageSize, Texture::FORMAT_RGBA, Texture::TYPE_UNSIGNED_BYTE,
                     &buffer, 64, PixelUnpackParameters());
    Buffer::BindDefaultUnpackBuffer();
}

/// Calls that draw nothing, but whose text is apt not to compile or to overrun.
void makeAwkwardCalls()
{
    const GLchar* sources[] = {"void main() {", "}"};
    const GLint lengths[] = {-1, 1};
    const GLuint shader = QOR_GL_CALL(CreateShader, GL_FRAGMENT_SHADER);
    QOR_GL_CALL(ShaderSource, shader, 0, sources, lengths);
    QOR_GL_CALL(ShaderSourceARB, shader, 2, sources, lengths);
    QOR_GL_CALL(DeleteShader, shader);

    GLuint name = 0;
    QOR_GL_CALL(GenTextures, 0, &name);
    QOR_GL_CALL(DeleteTextures, 0, &name);
    QOR_GL_CALL(ClearDepth, std::numeric_limits<double>::infinity());
    QOR_GL_CALL(IsSync, nullptr);
    QOR_GL_CALL(Disable, GL_TEXTURE_CUBE_MAP_SEAMLESS); // Written with a suffix that glext.h lacks.
    EXPECT_THROW(QOR_GL_CALL(Enable, 74565), ExceptionOGL);
}

void drawTiltedSquare()
{
    const GLfloat tilt[16] = {0.7F, 0.2F, 0, 0, -0.2F, 0.7F, 0, 0, 0, 0, 1, 0, -0.0F, 0.05F, 0, 1};
    const GLfloat corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const GLint texCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    QOR_GL_CALL(LoadMatrixf, tilt);
    QOR_GL_CALL(Color3ub, 255, 230, 200);
    QOR_GL_CALL(Begin, GL_QUADS);
    for (int corner = 0; corner < 4; ++corner) {
        QOR_GL_CALL(MultiTexCoord2iv, GL_TEXTURE0, texCoords[corner]);
        QOR_GL_CALL(Vertex2fv, corners[corner]);
    }
    QOR_GL_CALL(End);
}

using Scene = Test::ContextFixture;

TEST_F(Scene, ShowsEveryTexelOnTheBackground)
{
    Texture2D image(Texture::INTERNAL_FORMAT_RGB8, kImageSize, kImageSize, false, nullptr);
    TextureUnit::Unit(0)->bind(&image);
    image.setFilter(Texture::FILTER_NEAREST, Texture::FILTER_NEAREST);
    uploadFromPaddedRows(image);
    uploadFromPixelBuffer();
    makeAwkwardCalls();
    QOR_GL_CALL(Finish);

    const ContextOffscreen painter(&context);
    painter.makeCurrent();

    Texture2D target(Texture::INTERNAL_FORMAT_RGBA8, kPictureSize, kPictureSize, false, nullptr);
    Framebuffer framebuffer;
    framebuffer.bind();
    framebuffer.attach(&target, 0, 0);
    QOR_GL_CALL(Viewport, 0, 0, kPictureSize, kPictureSize);
    QOR_GL_CALL(ClearColor, 0.1F, 0.2F, 0.3F, 1);
    QOR_GL_CALL(Clear, GL_COLOR_BUFFER_BIT);

    FragmentShader shader;
    shader.load(kFragmentSource);
    shader.compile(true);
    Program program;
    program.attach(&shader);
    program.link(true);
    program.enable();
    float shading[] = {0.9F, 0.8F, 0.7F, 1, 0.1F, 0.2F, 0.4F, 0};
    program.setUniform4("shading", 2, shading);
    program.setUniform("glow", 0.5F);
    program.setUniformSampler2D("image", 1);
    TextureState::SetActiveTextureUnit(1);
    TextureUnit::Unit(1)->bind(&image);
    drawTiltedSquare();

    std::vector<std::uint32_t> pixels(kPictureSize * kPictureSize);
    QOR_GL_CALL(ReadPixels, 0, 0, kPictureSize, kPictureSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    QOR_GL_CALL(PixelStorei, GL_PACK_SKIP_ROWS, 1); // The host's own read-back must not mind.
    QOR_WGL_CALL(SwapBuffers, painter.deviceContext());

    EXPECT_EQ(std::set(pixels.begin(), pixels.end()).size(), kImageSize * kImageSize + 1u);
    std::ofstream("drawn.rgba", std::ios::binary)
        .write(reinterpret_cast<const char*>(pixels.data()), sizeof pixels[0] * pixels.size());
}

} // namespace
} // namespace QOR::OGL
