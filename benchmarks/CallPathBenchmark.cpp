// What a call through the chain costs, against the bare driver call followed by glGetError.

#include "Ratios.h"
#include "qor/ogl.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

namespace QOR::Benchmark {
namespace {

using namespace OGL;

constexpr int kThreads = 4;

/// An offscreen context with a texture to bind and a program in use. The objects go with the context.
struct Stage {
    Stage()
    {
        const ScopedContextWrapper callersContext;
        context.makeCurrent();
        QOR_GL_CALL(GenTextures, 1, &texture);

        const char* source = "uniform float grey; void main() { gl_FragColor = vec4(grey); }";
        const GLuint shader = QOR_GL_CALL(CreateShader, GL_FRAGMENT_SHADER);
        QOR_GL_CALL(ShaderSource, shader, 1, &source, nullptr);
        QOR_GL_CALL(CompileShader, shader);
        const GLuint program = QOR_GL_CALL(CreateProgram);
        QOR_GL_CALL(AttachShader, program, shader);
        QOR_GL_CALL(LinkProgram, program);
        QOR_GL_CALL(UseProgram, program);
        uniform = QOR_GL_CALL(GetUniformLocation, program, "grey");
        // The driver would ignore the location -1 at next to no cost.
        QOR_ASSERT(uniform != -1);
    }

    ContextOffscreen context;
    GLuint texture = 0;
    GLint uniform = -1;
};

/// The initialized library and a stage for each thread, made before the threads start.
struct World {
    Core::AutoInitializer core;
    OGL::AutoInitializer library;
    std::array<Stage, kThreads> stages;
};

std::optional<World> world;

void inWorld(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Setup([](const benchmark::State&) { world.emplace(); });
    benchmark->Teardown([](const benchmark::State&) { world.reset(); });
}

/// Times `call` with the thread's own stage current.
template <class Call>
void measure(benchmark::State& state, Call call)
{
    const Stage& stage = world->stages.at(state.thread_index());
    const ScopedContextWrapper releaseAfterwards;
    stage.context.makeCurrent();
    for (auto _ : state)
        call(stage);
}

void bareBindTexture(benchmark::State& state)
{
    measure(state, [](const Stage& stage) {
        glBindTexture(GL_TEXTURE_2D, stage.texture);
        benchmark::DoNotOptimize(glGetError());
    });
}

void chainedBindTexture(benchmark::State& state)
{
    measure(state, [](const Stage& stage) { QOR_GL_CALL(BindTexture, GL_TEXTURE_2D, stage.texture); });
}

void bareUniform1f(benchmark::State& state)
{
    const FunctionTable& table = ExtensionManager::Instance(&world->stages[0].context)->table();
    measure(state, [uniform1f = table.get<PFNGLUNIFORM1FPROC>(Slot::kUniform1f)](const Stage& stage) {
        uniform1f(stage.uniform, 0.5f);
        benchmark::DoNotOptimize(glGetError());
    });
}

void chainedUniform1f(benchmark::State& state)
{
    measure(state, [](const Stage& stage) { QOR_GL_CALL(Uniform1f, stage.uniform, 0.5f); });
}

BENCHMARK(bareBindTexture)->Apply(inWorld);
BENCHMARK(chainedBindTexture)->Apply(inWorld);
BENCHMARK(bareUniform1f)->Apply(inWorld);
BENCHMARK(chainedUniform1f)->Apply(inWorld)->Threads(1)->Threads(kThreads);

const Ratio kRatios[] = {
    {"GL 1.1 call (glBindTexture) / bare call and glGetError", "chainedBindTexture", "bareBindTexture", 1.5},
    {"Table call (glUniform1f) / bare call and glGetError", "chainedUniform1f/threads:1", "bareUniform1f", 3},
    {"Table call on four threads / on one", "chainedUniform1f/threads:4", "chainedUniform1f/threads:1", 1.3},
};

} // namespace
} // namespace QOR::Benchmark
