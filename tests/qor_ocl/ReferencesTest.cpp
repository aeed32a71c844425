/*
 * Checks that the wrappers give back each reference they take on a runtime object, through copies,
 * assignments, failures and a layer that is switched off early. The fake logs the calls made and
 * knows which objects are alive; takeCalls() returns the log and empties it, so tests call it just
 * before the step they examine. The last test runs useEverything() once to count the calls that
 * can fail, then repeats it with each of them failing in turn.
 */
#include "qor_ocl/Fixtures.h"

#include <optional>

namespace QOR::Test {
namespace {

using namespace OCL;

using References = FakeFixture;

TEST_F(References, FollowCopiesAndAssignments)
{
    Memory a = Buffer(context, kReadOnly, false, 1);
    const Buffer b(context, kReadOnly, false, 2);
    const cl_mem first = a.id();

    fake.takeCalls();
    a = b;
    // Assigning the handle already held makes no call. As an assignment releases before it
    // retains, doing both here could destroy an object on its last reference.
    a = b;
    a = Memory();
    EXPECT_THAT(fake.takeCalls(),
                ElementsAre(call("clReleaseMemObject", first), call("clRetainMemObject", b.id()),
                            call("clReleaseMemObject", b.id())));
}

TEST_F(References, ProgramKeepsItsContextAlive)
{
    // The context is a temporary, so after this line only the program keeps it alive. With the
    // fixture's own, two contexts exist.
    std::optional<Program> program(std::in_place, Context(platform, device), "");
    const cl_program handle = program->id();
    EXPECT_THAT(fake.liveObjects(), testing::Contains(testing::StartsWith("clCreateContext")).Times(2));

    fake.takeCalls();
    program.reset();
    EXPECT_THAT(fake.takeCalls(),
                ElementsAre(testing::StartsWith("clReleaseContext"), call("clReleaseProgram", handle)));
}

TEST_F(References, NoneIsGivenBackForAContextWithoutDevices)
{
    EXPECT_EQ(errorOf([&] { Context(platform, Device::TYPE_ACCELERATOR); }), CL_DEVICE_NOT_FOUND);
    // No handle was obtained, so the failed creation must not be followed by a release.
    EXPECT_THAT(fake.takeCalls(), ElementsAre(testing::StartsWith("clCreateContextFromType")));
}

TEST(LeftoverWrapper, MakesNoCallAfterTermination)
{
    FakeOpenCL fake;
    Library::initialize();
    {
        const Context context(platforms().at(0), Device::TYPE_ALL);
        // Switches the layer off under a live wrapper. Copying and destroying wrappers must then
        // do nothing, while a query has to throw.
        Library::terminate();
        fake.takeCalls();

        const Context copy = context;
        EXPECT_EQ(messageOf([&] { copy.devices(); }), "The OpenCL library is not initialized.");
    }
    // Checked after the block, so that the destructors of both contexts are covered.
    EXPECT_THAT(fake.calls, IsEmpty());

    // A real runtime's objects would have gone with it.
    fake.objects.clear();
}

/// Makes every kind of object, and every call that needs no OpenGL object.
void useEverything()
{
    const Platform platform = platforms().at(0);
    const Device device = platform.devices(Device::TYPE_ALL).at(0);
    const Context context(Context(device.platform(), Device::TYPE_CPU).platform(), device);
    CommandQueue queue(context, device, false, false);
    platform.name();
    device.name();

    Buffer buffer(context, kReadWrite, false, 16);
    const Image2D image(context, kReadWrite, false, kFloatRGBA, 1, 1, 0);
    Image3D(context, kReadWrite, false, kFloatRGBA, 2, 2, 2, 0, 0).memType();
    Sampler(context, true, Sampler::SAMPLER_ADDRESSING_MODE_NONE, Sampler::SAMPLER_FILTER_MODE_LINEAR)
        .filterMode();

    Program(context, Program::BinaryArray({device}, {1}, {{0}})).buildLog(device);
    Program program(context, "source");
    program.build("");
    program.buildStatus(device);
    program.kernels();
    Kernel kernel = program.kernel("name");
    kernel.setArg(0, buffer);
    // A null value with a size is how OpenCL reserves local memory for a kernel.
    kernel.setArg(1, nullptr, 16);

    float4 data;
    const Event acquired = queue.enqueueAcquireGLObjects({buffer, image});
    queue.enqueueWrite(buffer, 0, sizeof(data), &data, {acquired});
    queue.enqueueKernel(kernel, Range<1>(1), Range<1>(0), Range<1>(0)).wait();
    queue.enqueueBarrier();
    Event::waitForEvents({queue.enqueueRead(buffer, 0, sizeof(data), &data),
                          queue.enqueueRead(image, IntegerRect(int2(0, 0), size2(1, 1)), &data, 0)});
    queue.enqueueReleaseGLObjects({buffer, image});
    queue.enqueueMarker().commandQueue().flush();
    queue.finish();
}

TEST_F(References, AllComeBackWhicheverCallFails)
{
    using Failure = FakeOpenCL::Failure;
    const std::vector<std::string> before = fake.liveObjects();
    const int start = fake.fallibleCalls;
    useEverything();
    const int calls = fake.fallibleCalls - start;
    // Guards the loops below: with too few calls counted they would pass while testing next to
    // nothing.
    ASSERT_GT(calls, 40);

    for (const Failure failure : {Failure::Null, Failure::NullUnanswered, Failure::WithHandle}) {
        // With 41 calls, for example, successes goes from 0 to 40, so the first call and the last
        // one each get their turn to fail.
        for (int successes = 0; successes < calls; ++successes) {
            SCOPED_TRACE(testing::Message()
                         << "failure " << static_cast<int>(failure) << " of call " << successes);
            fake.failAfter(successes, failure);
            const cl_int error = errorOf(useEverything);
            // In this mode the error code is not compared, only that the failure still ends in an
            // exception.
            if (failure != Failure::NullUnanswered) {
                EXPECT_EQ(error, FakeOpenCL::kInjectedError);
            }
            // The failing call has to be the last fallible one made. Releases in destructors may
            // still follow.
            EXPECT_EQ(fake.fallibleCalls, fake.failingCall + 1) << "The work went on after the failure";
            // Stops at the first difference, because an object left over would make the later
            // rounds fail as well.
            ASSERT_EQ(fake.liveObjects(), before);
        }
    }
}

} // namespace
} // namespace QOR::Test
