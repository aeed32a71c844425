// A tour of QOR: renders a mountain lake with OpenGL while tracing the calls, develops the result with
// OpenCL, and writes it as a PNG. scripts/demo builds and runs it.
//
// The picture itself is made by lake.frag and develop.cl. They are read at run time, so try changing them.

#include <qor/ocl.h>
#include <qor/ogl.h>
#include <qor/qor_ogl/extensionator/OpenGLTracer.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QOR;
using OGL::Texture;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const float2 kSunPixel(806.0f, 367.0f);

std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Draws the shader into a floating-point texture and reads that back.
std::vector<float4> render(const std::string& shaderSource)
{
    // With `true`, a failed compile or link throws the driver's log.
    OGL::FragmentShader shader;
    shader.load(shaderSource);
    shader.compile(true);
    OGL::Program program;
    program.attach(&shader);
    program.link(true);

    OGL::Texture2D target(Texture::INTERNAL_FORMAT_RGBA32F, kWidth, kHeight, /*mipmaps*/ false, nullptr);
    OGL::Framebuffer framebuffer;
    framebuffer.bind();
    framebuffer.attach(&target, /*level*/ 0, /*colour attachment*/ 0);

    // Mountains, clouds and ripples all grow from one small texture of random numbers.
    constexpr std::size_t kSide = 256;
    std::vector<GLuint> numbers(kSide * kSide);
    std::generate(numbers.begin(), numbers.end(), std::mt19937());
    OGL::Texture2D lattice(Texture::INTERNAL_FORMAT_R32F, kSide, kSide, /*mipmaps*/ false, nullptr);
    const OGL::TextureUnit* unit = OGL::TextureUnit::Unit(0);
    unit->bind(&lattice);
    lattice.subImage(0, 0, 0, kSide, kSide, Texture::FORMAT_RED, Texture::TYPE_UNSIGNED_INT, numbers.data(),
                     {});
    lattice.setFilter(Texture::FILTER_LINEAR, Texture::FILTER_LINEAR);
    lattice.setWrap(Texture::WRAP_REPEAT, Texture::WRAP_REPEAT);

    program.enable();
    program.setUniformSampler2D("lattice", 0);
    program.setUniform("size", float{kWidth}, float{kHeight});
    program.setUniform("sunPixel", kSunPixel.x, kSunPixel.y);

    // What has no class is called through the chain, and is checked and traced like the rest.
    QOR_GL_CALL(Viewport, 0, 0, kWidth, kHeight);
    QOR_GL_CALL(Recti, -1, -1, 1, 1);
    program.disable();
    framebuffer.unbind();

    std::vector<float4> light(std::size_t{kWidth} * kHeight);
    unit->bind(&target);
    target.getPixelData(light.data(), /*level*/ 0, Texture::FORMAT_RGBA, Texture::TYPE_FLOAT,
                        /*alignment*/ 4);
    return light;
}

// The same, with a tracer on the chain that writes a line for each OpenGL call.
std::vector<float4> renderTraced(const std::string& shaderSource, const std::string& tracePath)
{
    std::ofstream trace(tracePath);
    OGL::OpenGLTracer tracer(trace);
    OGL::ExtensionManager* manager = OGL::ExtensionManager::Instance();
    manager->addInterceptor(&tracer);
    const ScopeExit pop([&] { manager->popInterceptor(); });
    std::vector<float4> light = render(shaderSource);
    if (!trace.flush())
        throw std::runtime_error("cannot write " + tracePath);
    return light;
}

// The first OpenCL platform that has a device; some are installed without one.
OCL::Context createOpenCLContext()
{
    for (const OCL::Platform& platform : OCL::platforms()) {
        try {
            return {platform, platform.devices(OCL::Device::TYPE_ALL).at(0)};
        } catch (const OCL::ExceptionOCL& error) {
            if (static_cast<cl_int>(error.errorNumber()) != CL_DEVICE_NOT_FOUND)
                throw;
        }
    }
    throw std::runtime_error("there is no OpenCL device");
}

// Runs the kernel once for each pixel, which gives 8-bit RGB.
std::vector<unsigned char> develop(const std::string& kernelSource, std::vector<float4>& light)
{
    const OCL::AutoInitializer openCL;
    const OCL::Context context = createOpenCLContext();
    const OCL::Device device = context.devices().at(0);
    std::cout << "OpenCL:  " << device.name() << '\n';

    OCL::Program program(context, kernelSource);
    try {
        program.build("");
    } catch (const OCL::ExceptionOCL&) {
        std::cerr << program.buildLog(device);
        throw;
    }

    std::vector<unsigned char> picture(3 * light.size());
    const OCL::Buffer input(context, OCL::Memory::MEMORY_ACCESS_FLAGS_READ_ONLY,
                            light.size() * sizeof(float4), light.data());
    const OCL::Buffer output(context, OCL::Memory::MEMORY_ACCESS_FLAGS_WRITE_ONLY, false, picture.size());
    OCL::Kernel kernel = program.kernel("develop");
    kernel.setArg(0, input);
    kernel.setArg(1, output);
    kernel.setArg(2, kSunPixel);

    // A work-group size of 0 leaves the choice to the runtime.
    OCL::CommandQueue queue(context, device, /*out of order*/ false, /*profiling*/ false);
    queue.enqueueKernel(kernel, OCL::Range<2>(kWidth, kHeight), {0, 0}, {0, 0});
    queue.enqueueBlockingRead(output, 0, picture.size(), picture.data());
    return picture;
}

// Every OpenGL error becomes an exception that points at the statement that caused it.
void showAnError()
{
    try {
        QOR_GL_CALL(LineWidth, -1.0f);
    } catch (const OGL::ExceptionOGL& error) {
        std::cout << "\nA line width of -1, asked for on purpose, was caught:\n  " << error.file() << ':'
                  << error.line() << ": " << error.message() << '\n';
    }
}

void showFirstLines(const std::string& path)
{
    std::cout << "\nThe frame's OpenGL calls are in " << path << ":\n";
    std::ifstream file(path);
    std::string line;
    for (int i = 0; i < 8 && std::getline(file, line); ++i)
        std::cout << "  " << line << '\n';
    std::cout << "  ...\n";
}

void run(const std::string& sources, const std::string& results)
{
    const Core::AutoInitializer core;
    const OGL::AutoInitializer openGL;
    OGL::ContextOffscreen context;
    context.makeCurrent();
    std::cout << "OpenGL:  " << QOR_GL_CALL(GetString, GL_VERSION) << " on "
              << QOR_GL_CALL(GetString, GL_RENDERER) << std::endl;

    const std::string tracePath = results + "/trace.txt";
    const std::string picturePath = results + "/lake.png";
    std::vector<float4> light = renderTraced(readFile(sources + "/lake.frag"), tracePath);
    const std::vector<unsigned char> picture = develop(readFile(sources + "/develop.cl"), light);
    if (!stbi_write_png(picturePath.c_str(), kWidth, kHeight, 3, picture.data(), 0))
        throw std::runtime_error("cannot write " + picturePath);

    showFirstLines(tracePath);
    showAnError();
    std::cout << "\nThe picture is in " << picturePath << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 3)
            throw std::runtime_error("usage: qor_demo EXAMPLES_DIRECTORY OUTPUT_DIRECTORY");
        run(argv[1], argv[2]);
        return 0;
    } catch (const ExceptionBase& error) {
        error.write(std::cerr);
    } catch (const std::exception& error) {
        std::cerr << error.what();
    }
    std::cerr << '\n';
    return 1;
}
