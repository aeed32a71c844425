// What recording a large texture image costs, against uploading it and writing its bytes to a file.

#include "Ratios.h"
#include "qor/ogl.h"
#include "qor/qor_ogl/extensionator/OpenGLRekorder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace QOR::Benchmark {
namespace {

using namespace OGL;

/// 16 MiB of RGBA.
constexpr GLsizei kImageSize = 2048;

// Times one upload for each iteration, either through the recorder or straight through the chain
// after a plain write of the same pixels.
void uploadImage(benchmark::State& state, bool isRecorded)
{
    const Core::AutoInitializer core;
    const OGL::AutoInitializer library;
    const ContextOffscreen context;
    context.makeCurrent();

    // The random number keeps runs that share the temporary directory from writing to the same
    // file.
    const auto path =
        std::filesystem::temp_directory_path() / ("qor-" + std::to_string(std::random_device()()) + ".bin");
    // Declared before the stream, so that the file is removed only after the stream has been
    // closed.
    const ScopeExit removeFile([&] { std::filesystem::remove(path); });
    std::ofstream binary(path, std::ios::binary);
    // A failed write, on a full disk for instance, throws instead of leaving the loop to time
    // writes that do nothing.
    binary.exceptions(std::ios::failbit | std::ios::badbit);
    std::ostringstream text;

    OpenGLRekorder recorder(text, binary, OpenGLInterceptor::Instance(), true);
    // The recorder is called directly and not added to the chain, so nothing has to be popped
    // afterwards.
    OpenGLInterceptor& gl = isRecorded ? recorder : *OpenGLInterceptor::Instance();
    const std::vector<char> pixels(std::size_t{4} * kImageSize * kImageSize, 'p');

    for (auto _ : state) {
        // Starting over each time keeps the plain variant's file at 2048 * 2048 * 4 = 16,777,216
        // bytes, however many iterations run.
        binary.seekp(0);
        if (!isRecorded)
            binary.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        gl.cgmTexImage2D(__FILE__, __LINE__, GL_TEXTURE_2D, 0, GL_RGBA8, kImageSize, kImageSize, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels.data());
    }
}

BENCHMARK_CAPTURE(uploadImage, plainAndWritten, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(uploadImage, recorded, true)->Unit(benchmark::kMillisecond);

const Ratio kRatio("Recorded glTexImage2D of 16 MiB / plain call and one write", "uploadImage/recorded",
                   "uploadImage/plainAndWritten", 1.1);

} // namespace
} // namespace QOR::Benchmark
