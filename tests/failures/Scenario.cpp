/*
 * Drives the libraries through a small piece of real work, cut into stages that the caller runs
 * and may repeat. One context uploads an orange texel and shares it with OpenCL; a second context,
 * sharing with the first, draws it tinted into another texture and reads the result back. The
 * helpers keep their temporary objects local, so a stage that throws releases them, while what
 * later stages need lives in optionals in useEverything. The stages depend on each other's results
 * and on the current context, so their order matters.
 */
#include "failures/Scenario.h"

#include "qor/ocl.h"
#include "qor/ogl.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace QOR::Test {
namespace {

using namespace OGL;

using Pixel = std::array<GLubyte, 4>;

constexpr Pixel kOrange = {255, 128, 0, 255};
// What is left of orange after the tint (0, 1, 1, 1) in draw, which proves that texture and
// uniform both arrived.
constexpr Pixel kOrangeWithoutRed = {0, 128, 0, 255};

constexpr Texture::InternalFormat kRGBA8 = Texture::INTERNAL_FORMAT_RGBA8;
constexpr Texture::Format kRGBA = Texture::FORMAT_RGBA;
constexpr Texture::Type kByte = Texture::TYPE_UNSIGNED_BYTE;

void upload(Texture2D& texture)
{
    // The texel reaches the texture by way of an unpack buffer, so that path is used as well.
    Buffer pixels(sizeof kOrange, Buffer::BUFFER_TYPE_UNPACK, Buffer::USAGE_STREAM_DRAW, kOrange.data());
    TextureUnit::Unit(0)->bind(&texture);
    texture.subImage(0, 0, 0, 1, 1, kRGBA, kByte, &pixels, 0, {});
    // Another context is sure to see only what is finished.
    QOR_GL_CALL(Finish);
}

void build(Program& program)
{
    const char* vertexSource = "void main() { gl_Position = gl_Vertex; }";
    program.loadVertexShader(1, &vertexSource, nullptr);

    FragmentShader shader;
    // Sampling at the fixed point (0.5, 0.5) spares the vertex shader any texture coordinates.
    shader.load("uniform sampler2D image; uniform vec4 tint;"
                "void main() { gl_FragColor = tint * texture2D(image, vec2(0.5)); }");
    shader.compile(true);
    program.attach(&shader);
    program.link(true);
}

void draw(Program& program, const Texture2D& source, TextureRECT& target, Renderbuffer& depth)
{
    // Framebuffer objects are not shared between contexts, so this one is made where it is used,
    // unlike the textures.
    Framebuffer framebuffer;
    framebuffer.bind();
    framebuffer.attach(&target, 0, 0);
    framebuffer.attach(&depth, 0);
    EXPECT_TRUE(framebuffer.statusOkay(nullptr));

    TextureUnit::Unit(0)->bind(&source);
    program.enable();
    // The sampler's value 0 is the texture unit that source was bound to above.
    program.setUniformSampler2D("image", 0);
    program.setUniform("tint", 0.0f, 1.0f, 1.0f, 1.0f);
    QOR_GL_CALL(Viewport, 0, 0, 1, 1);
    // The vertex shader passes positions through unchanged, so -1 to 1 covers the whole viewport
    // of one pixel.
    QOR_GL_CALL(Recti, -1, -1, 1, 1);
    program.disable();
    framebuffer.unbind();
}

Pixel readBack(const TextureRECT& texture)
{
    Buffer pixels(sizeof(Pixel), Buffer::BUFFER_TYPE_PACK, Buffer::USAGE_STREAM_READ, nullptr);
    TextureUnit::Unit(0)->bind(&texture);
    texture.getPixelData(&pixels, 0, 0, kRGBA, kByte, 4);

    pixels.bind();
    // The pixel is copied out here because the mapped pointer is no longer valid after unmap.
    const Pixel pixel = *static_cast<const Pixel*>(pixels.map(GL_READ_ONLY));
    pixels.unmap();
    return pixel;
}

void compute(const Context& openGL, Texture2D& texture)
{
    constexpr auto kAccess = OCL::Memory::MEMORY_ACCESS_FLAGS_READ_WRITE;

    OCL::ContextProperties properties(OCL::platforms().at(0));
    // The OpenCL context has to know the OpenGL context and its device context before an image can
    // be made from one of its textures.
    properties.setSharedRenderContext(openGL.renderContext());
    properties.setDisplayContext(openGL.deviceContext());
    const OCL::Device device = properties.platform().devices(OCL::Device::TYPE_ALL).at(0);
    const OCL::Context context(properties, device);

    const OCL::Image2D image(context, kAccess, texture, 0);
    const OCL::Image3D volume(context, kAccess, false, {CL_RGBA, CL_FLOAT}, 2, 2, 2, 0, 0);
    const OCL::Buffer result(context, kAccess, false, sizeof(Pixel));
    const OCL::Sampler sampler(context, true, OCL::Sampler::SAMPLER_ADDRESSING_MODE_NONE,
                               OCL::Sampler::SAMPLER_FILTER_MODE_LINEAR);

    OCL::Program program(context, "source");
    program.build("");
    OCL::Kernel kernel = program.kernel("name");
    kernel.setArg(0, result);

    Pixel pixel;
    OCL::CommandQueue queue(context, device, false, false);
    // OpenCL may use the shared image only between acquire and release, so the kernel waits for
    // this event.
    const OCL::Event acquired = queue.enqueueAcquireGLObjects({image});
    queue.enqueueKernel(kernel, OCL::Range<2>(1, 1), {0, 0}, {0, 0}, {acquired});
    queue.enqueueBlockingRead(result, 0, sizeof pixel, pixel.data());
    // Waiting for the release gives the texture back to OpenGL before a later stage draws with it.
    queue.enqueueReleaseGLObjects({image}).wait();
}

} // namespace

// Locals are destroyed in reverse, so the program, the renderbuffer and the textures go before the
// contexts.
void useEverything(const std::function<void(const Stage&)>& perform)
{
    // Declared first, as the objects need a context to be deleted in.
    std::optional<ContextOffscreen> loader;
    std::optional<ContextOffscreen> painter;

    perform([&] { loader.emplace(); });
    perform([&] { loader->makeCurrent(); });
    // This object and the next three are temporaries, created and deleted within their stage.
    perform([] { Texture1D(kRGBA8, 1, false); });
    perform([] { Texture1DArray(kRGBA8, 1, 1, false); });
    perform([] { Texture2DArray(kRGBA8, 1, 1, 1, false); });
    perform([] { Texture3D(kRGBA8, 1, 1, 1, false); });
    perform([] { StateObject_2_0::CurrentState(); });

    std::optional<Texture2D> source;
    std::optional<TextureRECT> target;
    std::optional<Renderbuffer> depth;
    perform([&] { source.emplace(kRGBA8, 1, 1, false, nullptr); });
    perform([&] { target.emplace(kRGBA8, 1, 1, nullptr); });
    perform([&] { depth.emplace(GL_DEPTH24_STENCIL8, 1, 1); });
    perform([&] { upload(*source); });
    perform([&] { compute(*loader, *source); });

    std::optional<Program> program;
    // Sharing with loader is what makes source, filled over there, visible to the draw in this
    // context.
    perform([&] { painter.emplace(&*loader); });
    perform([&] { painter->makeCurrent(); });
    // The emplace belongs to the stage, so a second run discards a half-built program and starts
    // with a new one.
    perform([&] { build(program.emplace()); });
    perform([&] { draw(*program, *source, *target, *depth); });
    perform([&] { EXPECT_EQ(readBack(*target), kOrangeWithoutRed); });
}

} // namespace QOR::Test
