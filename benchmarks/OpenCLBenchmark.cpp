// What the OpenCL classes add to the runtime's own cost of launching a kernel.

#include "Ratios.h"
#include "qor/ocl.h"
#include "support/PoCL.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace QOR::Benchmark {
namespace {

using namespace OCL;

Kernel buildKernel(const Context& context)
{
    Program program(context, "__kernel void store(__global float4* out, float4 value) { *out = value; }");
    program.build("");
    return program.kernel("store");
}

/// A kernel that does next to nothing, with all that it needs to run on PoCL.
struct Launch {
    OCL::AutoInitializer library;
    Platform platform = Test::findPoCL();
    Device device = platform.devices(Device::TYPE_CPU).at(0);
    Context context{platform, device};
    CommandQueue queue{context, device, false, false};
    Buffer buffer{context, Memory::MEMORY_ACCESS_FLAGS_WRITE_ONLY, false, sizeof(float4)};
    Kernel kernel = buildKernel(context);
    Range<1> one{1};
    float4 value{1, 2, 3, 4};
};

/// Times batches of launches. Each batch waits behind a gate until the clock has stopped: the runtime's
/// workers would otherwise contend for its locks, and that noise is far above the difference to be measured.
template <typename Step>
void timeLaunches(benchmark::State& state, Step step)
{
    constexpr int kBatch = 256;

    setenv("POCL_CACHE_DIR", QOR_POCL_CACHE_DIR, 0);
    Launch launch;
    const FunctionTable& cl = ExtensionManager::instance()->table();

    while (state.KeepRunningBatch(kBatch)) {
        state.PauseTiming();
        cl_event gate = cl.clCreateUserEvent(launch.context.id(), nullptr);
        QOR_OCL_CHECK(cl.clEnqueueWriteBuffer(launch.queue.id(), launch.buffer.id(), CL_FALSE, 0,
                                              sizeof(float4), &launch.value, 1, &gate, nullptr));
        state.ResumeTiming();

        for (int i = 0; i < kBatch; ++i)
            step(launch, cl);

        state.PauseTiming();
        QOR_OCL_CHECK(cl.clSetUserEventStatus(gate, CL_COMPLETE));
        launch.queue.finish();
        cl.clReleaseEvent(gate);
        state.ResumeTiming();
    }
}

void rawKernelLaunch(benchmark::State& state)
{
    timeLaunches(state, [](Launch& launch, const FunctionTable& cl) {
        cl_event event = nullptr;
        QOR_OCL_CHECK(cl.clSetKernelArg(launch.kernel.id(), 0, sizeof(cl_mem), &launch.buffer.id()));
        QOR_OCL_CHECK(cl.clSetKernelArg(launch.kernel.id(), 1, sizeof(float4), &launch.value));
        QOR_OCL_CHECK(cl.clEnqueueNDRangeKernel(launch.queue.id(), launch.kernel.id(), 1, nullptr,
                                                launch.one.begin(), launch.one.begin(), 0, nullptr, &event));
        cl.clReleaseEvent(event);
    });
}
BENCHMARK(rawKernelLaunch);

void kernelLaunch(benchmark::State& state)
{
    timeLaunches(state, [](Launch& launch, const FunctionTable&) {
        launch.kernel.setArg(0, launch.buffer);
        launch.kernel.setArg(1, launch.value);
        launch.queue.enqueueKernel(launch.kernel, launch.one, launch.one, launch.one);
    });
}
BENCHMARK(kernelLaunch);

const Ratio kLaunchRatio("setArg and enqueueKernel / the raw calls", "kernelLaunch", "rawKernelLaunch", 1.1);

} // namespace
} // namespace QOR::Benchmark
