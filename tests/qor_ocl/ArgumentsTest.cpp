// What the layer hands to the runtime, and what it makes of answers that no real runtime here gives.

#include "qor_ocl/Fixtures.h"

namespace QOR::Test {
namespace {

using namespace OCL;
using namespace OCL::Enum;
using namespace std::string_literals;

using Sizes = std::vector<std::size_t>;

class OnFake : public FakeFixture {
protected:
    // The addresses of the elements also serve as distinct handle values that the tests can
    // recognize in the recorded calls.
    float4 pixels[8];
    // A pointer that is not null, handed over as host memory or as user data and compared by its
    // value.
    void* host = pixels;
};

TEST_F(OnFake, TextsEndAtTheirFirstNul)
{
    // The s suffix keeps the embedded NULs, five characters in all. A plain literal would end at
    // the first one and leave nothing to cut.
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"a\0\0b\0"s, "a"}, {"no end", "no end"}};
    const Program program(context, "");
    for (const auto& [bytes, text] : cases) {
        fake.answers = {
            {CL_PLATFORM_VENDOR, bytes}, {CL_DEVICE_VENDOR, bytes}, {CL_PROGRAM_BUILD_LOG, bytes}};
        // The platform, the device and the build log are asked through different queries, and each
        // has to cut its text the same way.
        EXPECT_THAT((std::vector{platform.vendor(), device.vendor(), program.buildLog(device)}),
                    testing::Each(text));
    }
}

TEST_F(OnFake, ProfilesAndExtensionsMatchWholeWords)
{
    // The answers are near misses. A trailing space spoils the device profile, cl_khr_gl_sharing_2
    // merely begins like an extension and xcl_khr_fp16 merely ends like one. Doubled and trailing
    // spaces between the words do no harm.
    fake.answers = {{CL_PLATFORM_PROFILE, "EMBEDDED_PROFILE"},
                    {CL_DEVICE_PROFILE, "FULL_PROFILE "},
                    {CL_PLATFORM_EXTENSIONS, "cl_khr_gl_sharing_2  cl_khr_icd"},
                    {CL_DEVICE_EXTENSIONS, "cl_khr_fp64 xcl_khr_fp16 "}};
    EXPECT_EQ(platform.profile(), PROFILE_EMBEDDED);
    EXPECT_EQ(device.profile(), PROFILE_UNKNOWN);

    EXPECT_TRUE(platform.isSupported(EXTENSION_CL_KHR_ICD));
    EXPECT_FALSE(platform.isSupported(EXTENSION_CL_KHR_GL_SHARING));
    EXPECT_FALSE(device.isSupported(EXTENSION_UNKNOWN));
    EXPECT_TRUE(isSupported({device, device}, EXTENSION_CL_KHR_FP64));
    EXPECT_FALSE(isSupported({device}, EXTENSION_CL_KHR_FP16));
    // An empty list of devices supports nothing, so there is no vacuous yes.
    EXPECT_FALSE(isSupported({}, EXTENSION_CL_KHR_FP64));
}

TEST_F(OnFake, BadQueriesNeverReachTheRuntime)
{
    // The text of the failed check, which comes back as the message of the exception.
    const std::string wrongType = "property_typename == type_name";
    EXPECT_EQ(messageOf([&] { device.getInfo<cl_ulong>(DEVICE_PROPERTY_MAX_COMPUTE_UNITS); }), wrongType);
    EXPECT_EQ(messageOf([&] { device.getInfo<char*>(DEVICE_PROPERTY_NAME); }), wrongType);
    // One value below zero, one just before the first device property and one just after the last.
    // None has a type on record, so they fail the same check as a wrong type does.
    for (const int property : {-1, CL_DEVICE_TYPE - 1, CL_DEVICE_OPENCL_C_VERSION + 1})
        EXPECT_EQ(messageOf([&] { device.getInfo<cl_uint>(static_cast<DeviceProperty>(property)); }),
                  wrongType);

    EXPECT_EQ(messageOf([] { Device(nullptr).name(); }), "id() != 0");
    EXPECT_EQ(messageOf([] { Platform(nullptr).version(); }), "id() != 0");
    // The checks come before the call, so the runtime has recorded nothing.
    EXPECT_THAT(fake.calls, IsEmpty());
}

TEST_F(OnFake, ContextGetsItsPropertiesTypeAndCallback)
{
    // Property lists carry handles as integers, so expected values need the same conversion.
    const auto value = [](const void* handle) { return reinterpret_cast<cl_context_properties>(handle); };
    const std::vector<cl_context_properties> plain{CL_CONTEXT_PLATFORM, value(platform.id()), 0};
    // A lambda without captures converts to the plain function pointer that the C interface takes,
    // and host travels along as its user data.
    const Context::NotifyCallback callback([](const char*, const void*, std::size_t, void*) {}, host);

    ContextProperties properties(platform);
    // A display context alone is not passed on: the list still holds just the platform and the
    // closing zero. The device type, in place of a device, selects clCreateContextFromType.
    properties.setDisplayContext(reinterpret_cast<HDC>(&pixels[1]));
    EXPECT_EQ(fake.origin(Context(properties, Device::TYPE_ALL, callback)),
              call("clCreateContextFromType", plain, CL_DEVICE_TYPE_ALL, callback.pf_notify(), host));

    // With a render context set, both handles appear, each after its key. They come from different
    // elements, so a swap would show.
    properties.setSharedRenderContext(reinterpret_cast<HGLRC>(&pixels[2]));
    const std::vector<cl_context_properties> sharing{CL_CONTEXT_PLATFORM,
                                                     value(platform.id()),
                                                     CL_WGL_HDC_KHR,
                                                     value(&pixels[1]),
                                                     CL_GL_CONTEXT_KHR,
                                                     value(&pixels[2]),
                                                     0};
    EXPECT_EQ(fake.origin(Context(properties, device, callback)),
              call("clCreateContext", sharing, std::vector{device.id()}, callback.pf_notify(), host));

    platform.devices(Device::TYPE_ALL);
    // The last recorded call is the one that fetches the ids, with room for one device.
    EXPECT_EQ(fake.calls.back(), call("clGetDeviceIDs", platform.id(), CL_DEVICE_TYPE_ALL, 1));
}

TEST_F(OnFake, ContextFindsItsPlatformOnlyInAWholePair)
{
    // The platform key also occurs as the value of the first pair. A search that went element by
    // element would stop there and take the next key for the platform; going by pairs finds host.
    const cl_context_properties later[] = {CL_WGL_HDC_KHR, CL_CONTEXT_PLATFORM, CL_CONTEXT_PLATFORM,
                                           reinterpret_cast<cl_context_properties>(host), 0};
    fake.answers[CL_CONTEXT_PROPERTIES] = bytesOf(later);
    EXPECT_EQ(context.platform().id(), host);

    // An empty list and a key whose value is cut off. Neither holds a whole pair, so the lookup
    // must not read past the end.
    for (const std::string& list : {""s, bytesOf<cl_context_properties>(CL_CONTEXT_PLATFORM)}) {
        fake.answers[CL_CONTEXT_PROPERTIES] = list;
        EXPECT_EQ(messageOf([&] { context.platform(); }), "NULL");
    }
}

TEST_F(OnFake, EachMemoryConstructorPassesItsFlags)
{
    // These helpers build the call that is expected, and only the flags and the pointer vary. The
    // differing sizes and pitches, 1, 2, 3, 16 and 32, reveal arguments in the wrong order.
    const auto buffer = [&](cl_mem_flags flags, void* memory) {
        return call("clCreateBuffer", context.id(), flags, 8, memory);
    };
    const auto image2D = [&](cl_mem_flags flags, void* memory) {
        return call("clCreateImage2D", context.id(), flags, CL_RGBA, CL_FLOAT, 1, 2, 16, memory);
    };
    const auto image3D = [&](cl_mem_flags flags, void* memory) {
        return call("clCreateImage3D", context.id(), flags, CL_RGBA, CL_FLOAT, 1, 2, 3, 16, 32, memory);
    };

    // Without the bool argument the constructor uses the caller's memory in place, which calls for
    // CL_MEM_USE_HOST_PTR and not for a copy.
    const cl_mem_flags inPlace = CL_MEM_WRITE_ONLY | CL_MEM_USE_HOST_PTR;
    EXPECT_EQ(fake.origin(Buffer(context, kWriteOnly, 8, host)), buffer(inPlace, host));
    EXPECT_EQ(fake.origin(Image2D(context, kWriteOnly, kFloatRGBA, 1, 2, 16, host)), image2D(inPlace, host));
    EXPECT_EQ(fake.origin(Image3D(context, kWriteOnly, kFloatRGBA, 1, 2, 3, 16, 32, host)),
              image3D(inPlace, host));

    // The bool asks for memory that the host can reach, and adds CL_MEM_ALLOC_HOST_PTR to whatever
    // else is set.
    for (const bool reachable : {false, true}) {
        const cl_mem_flags where = reachable ? CL_MEM_ALLOC_HOST_PTR : 0;
        const cl_mem_flags empty = CL_MEM_READ_WRITE | where;
        EXPECT_EQ(fake.origin(Buffer(context, kReadWrite, reachable, 8)), buffer(empty, nullptr));
        EXPECT_EQ(fake.origin(Image2D(context, kReadWrite, reachable, kFloatRGBA, 1, 2, 16)),
                  image2D(empty, nullptr));
        EXPECT_EQ(fake.origin(Image3D(context, kReadWrite, reachable, kFloatRGBA, 1, 2, 3, 16, 32)),
                  image3D(empty, nullptr));

        // Given a pointer as well, the contents are copied at creation, so the copy flag joins the
        // access flag. Each group of constructors uses another access mode, and so all three are
        // seen.
        const cl_mem_flags copied = CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR | where;
        EXPECT_EQ(fake.origin(Buffer(context, kReadOnly, reachable, 8, host)), buffer(copied, host));
        EXPECT_EQ(fake.origin(Image2D(context, kReadOnly, reachable, kFloatRGBA, 1, 2, 16, host)),
                  image2D(copied, host));
        EXPECT_EQ(fake.origin(Image3D(context, kReadOnly, reachable, kFloatRGBA, 1, 2, 3, 16, 32, host)),
                  image3D(copied, host));
    }
}

TEST_F(OnFake, NullHostMemoryIsRefused)
{
    // The images share this message in both of their forms, while the buffer that copies has
    // wording of its own.
    const auto refusal = [](const std::string& name) {
        return "NULL host memory pointer passed to " + name + " constructor.";
    };
    EXPECT_EQ(messageOf([&] { Buffer(context, kReadOnly, 8, nullptr); }), refusal("Buffer"));
    EXPECT_EQ(messageOf([&] { Buffer(context, kReadOnly, true, 8, nullptr); }),
              "Must allocate host memory passed to Buffer constructor.");
    EXPECT_EQ(messageOf([&] { Image2D(context, kReadOnly, kFloatRGBA, 1, 1, 0, nullptr); }),
              refusal("Image2D"));
    EXPECT_EQ(messageOf([&] { Image2D(context, kReadOnly, true, kFloatRGBA, 1, 1, 0, nullptr); }),
              refusal("Image2D"));
    EXPECT_EQ(messageOf([&] { Image3D(context, kReadOnly, kFloatRGBA, 1, 1, 2, 0, 0, nullptr); }),
              refusal("Image3D"));
    EXPECT_EQ(messageOf([&] { Image3D(context, kReadOnly, true, kFloatRGBA, 1, 1, 2, 0, 0, nullptr); }),
              refusal("Image3D"));
    // The refusal comes before any creation, so no object is left to release.
    EXPECT_THAT(fake.calls, IsEmpty());
}

TEST_F(OnFake, SamplerModesMapBothWays)
{
    // Each row pairs the layer's modes with the OpenCL constants. The constants check the call at
    // creation, and the modes check what the getters translate back.
    const std::tuple<Sampler::SamplerAddressingMode, int, Sampler::SamplerFilterMode, int, bool> cases[] = {
        {Sampler::SAMPLER_ADDRESSING_MODE_NONE, CL_ADDRESS_NONE, Sampler::SAMPLER_FILTER_MODE_NEAREST,
         CL_FILTER_NEAREST, false},
        {Sampler::SAMPLER_ADDRESSING_MODE_REPEAT, CL_ADDRESS_REPEAT, Sampler::SAMPLER_FILTER_MODE_LINEAR,
         CL_FILTER_LINEAR, true},
        {Sampler::SAMPLER_ADDRESSING_MODE_CLAMP, CL_ADDRESS_CLAMP, Sampler::SAMPLER_FILTER_MODE_LINEAR,
         CL_FILTER_LINEAR, false},
        {Sampler::SAMPLER_ADDRESSING_MODE_CLAMP_TO_EDGE, CL_ADDRESS_CLAMP_TO_EDGE,
         Sampler::SAMPLER_FILTER_MODE_NEAREST, CL_FILTER_NEAREST, true},
    };
    for (const auto& [addressing, clAddressing, filter, clFilter, normalized] : cases) {
        const Sampler sampler(context, normalized, addressing, filter);
        EXPECT_EQ(fake.origin(sampler),
                  call("clCreateSampler", context.id(), normalized, clAddressing, clFilter));
        EXPECT_EQ(sampler.addressingMode(), addressing);
        EXPECT_EQ(sampler.filterMode(), filter);
        EXPECT_EQ(sampler.usesNormalizedCoordinates(), normalized);
    }
}

TEST_F(OnFake, UnknownSamplerModesAreRefused)
{
    // Takes plain integers so that values outside the enumerations can be passed.
    const auto make = [&](int addressing, int filter) {
        return Sampler(context, true, static_cast<Sampler::SamplerAddressingMode>(addressing),
                       static_cast<Sampler::SamplerFilterMode>(filter));
    };
    // Filter mode 2 is refused under the filter's message. With filter mode 1, which is accepted,
    // the addressing mode -1 is what gets refused.
    EXPECT_EQ(messageOf([&] { make(4, 2); }), "Unknown OCL filter mode.");
    EXPECT_EQ(messageOf([&] { make(-1, 1); }), "Unknown OCL addressing mode.");

    // Now the runtime gives the odd answers. Mirrored repeat is a genuine OpenCL mode, but the
    // layer has no counterpart for it, and 0 is no filter mode. The messages say OpenCL instead of
    // OCL, which tells this direction from the one above.
    fake.answers = {{CL_SAMPLER_ADDRESSING_MODE, bytesOf(CL_ADDRESS_MIRRORED_REPEAT)},
                    {CL_SAMPLER_FILTER_MODE, bytesOf(0)}};
    EXPECT_EQ(messageOf([&] { make(0, 0).addressingMode(); }), "Unknown OpenCL addressing mode.");
    EXPECT_EQ(messageOf([&] { make(0, 0).filterMode(); }), "Unknown OpenCL filter mode.");
    EXPECT_EQ(messageOf([&] { make(0, 0).context(); }), "Not implemented.");
}

TEST_F(OnFake, BuildGetsItsDevicesOptionsAndCallback)
{
    // The source goes out as one string that ends at its first NUL, so the runtime never sees the
    // second word.
    Program program(context, "before\0after"s);
    EXPECT_EQ(fake.origin(program), call("clCreateProgramWithSource", context.id(), 1, "before"s));

    // Empty options become a null pointer, and without a list of devices the program is built for
    // the one in its context.
    program.build("");
    EXPECT_EQ(fake.calls.back(),
              call("clBuildProgram", program.id(), std::vector{device.id()}, nullptr, nullptr, nullptr));

    // The callback writes the program here through its user data. The value is checked right after
    // buildAsync, which works because the fake runtime has notified by then.
    cl_program notified = nullptr;
    const Program::NotifyCallback callback(
        [](cl_program built, void* to) { *static_cast<cl_program*>(to) = built; }, &notified);
    // An empty list of devices is passed on as null, whereas options of a single space are not
    // empty and go through unchanged.
    program.buildAsync({}, " ", callback);
    EXPECT_EQ(fake.calls.back(),
              call("clBuildProgram", program.id(), nullptr, " "s, callback.pf_notify(), &notified));
    EXPECT_EQ(notified, program.id());

    fake.kernelCount = 0;
    EXPECT_THAT(program.kernels(), IsEmpty());
}

TEST_F(OnFake, UnusualAnswersDoNoHarm)
{
    const Program program(context, "");
    // A status that the layer knows is translated, and one it does not know, 7, becomes NONE
    // instead of an invalid enumerator.
    fake.answers[CL_PROGRAM_BUILD_STATUS] = bytesOf(CL_BUILD_IN_PROGRESS);
    EXPECT_EQ(program.buildStatus(device), Program::BUILD_STATUS_IN_PROGRESS);
    fake.answers[CL_PROGRAM_BUILD_STATUS] = bytesOf(7);
    EXPECT_EQ(program.buildStatus(device), Program::BUILD_STATUS_NONE);
    // An answer of 64 bytes does not fit into a status, so the query fails and its error code has
    // to reach the caller.
    fake.answers[CL_PROGRAM_BUILD_STATUS] = std::string(64, 'x');
    EXPECT_EQ(errorOf([&] { program.buildStatus(device); }), CL_INVALID_VALUE);

    // One past the last type tested for here, so it falls into the category for everything else.
    fake.answers[CL_MEM_TYPE] = bytesOf(CL_MEM_OBJECT_IMAGE3D + 1);
    EXPECT_EQ(Buffer(context, kReadOnly, false, 1).memType(), Memory::MEMORY_OBJECT_TYPE_OTHER);
}

TEST_F(OnFake, QueueCombinesItsTwoFlags)
{
    const auto creation = [&](int properties) {
        return call("clCreateCommandQueue", context.id(), device.id(), properties);
    };
    EXPECT_EQ(fake.origin(queue), creation(0));
    // The bools are out-of-order execution first and profiling second. Setting just the second one
    // shows that they are not swapped.
    EXPECT_EQ(fake.origin(CommandQueue(context, device, false, true)), creation(CL_QUEUE_PROFILING_ENABLE));
    EXPECT_EQ(fake.origin(CommandQueue(context, device, true, true)),
              creation(CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE | CL_QUEUE_PROFILING_ENABLE));
}

TEST_F(OnFake, KernelGetsItsRangesButNeverAnOffset)
{
    const Kernel kernel = Program(context, "").kernel("name");
    // The last range is an offset of 9, yet the call must carry null in the offset's place, which
    // comes before the global sizes. The null at the end stands for an empty list of events to
    // wait for.
    const Event first = queue.enqueueKernel(kernel, Range<3>(4, 6, 8), Range<3>(1, 2, 4), Range<3>(9));
    EXPECT_EQ(fake.origin(first), call("clEnqueueNDRangeKernel", queue.id(), kernel.id(), nullptr,
                                       Sizes{4, 6, 8}, Sizes{1, 2, 4}, nullptr));

    const Event second = queue.enqueueMarker();
    // A zero in any place of the local range, here (0, 2), drops the whole range to null and
    // leaves the choice to the runtime. The events to wait for keep the order in which they were
    // given.
    EXPECT_EQ(fake.origin(
                  queue.enqueueKernel(kernel, Range<2>(4, 6), Range<2>(0, 2), Range<2>(9), {second, first})),
              call("clEnqueueNDRangeKernel", queue.id(), kernel.id(), nullptr, Sizes{4, 6}, nullptr,
                   std::vector{second.id(), first.id()}));
}

TEST_F(OnFake, TransfersBlockOnlyWhenAskedTo)
{
    Buffer buffer(context, kReadWrite, false, 16);
    const Image2D image(context, kReadWrite, false, kFloatRGBA, 8, 8, 0);
    const IntegerRect region(int2(1, 2), size2(3, 4));
    // A real event in the list shows that the waits arrive in every form of transfer.
    const std::vector<Event> waits{queue.enqueueMarker()};
    const std::vector handles{waits[0].id()};

    // Offset 4 and size 8 differ, so a mix-up would show, and together they stay within the 16
    // bytes of the buffer.
    const auto transfer = [&](const char* function, bool blocking) {
        return call(function, queue.id(), buffer.id(), blocking, 4, 8, host, handles);
    };
    EXPECT_EQ(fake.origin(queue.enqueueWrite(buffer, 4, 8, host, waits)),
              transfer("clEnqueueWriteBuffer", false));
    EXPECT_EQ(fake.origin(queue.enqueueBlockingWrite(buffer, 4, 8, host, waits)),
              transfer("clEnqueueWriteBuffer", true));
    EXPECT_EQ(fake.origin(queue.enqueueRead(buffer, 4, 8, host, waits)),
              transfer("clEnqueueReadBuffer", false));
    EXPECT_EQ(fake.origin(queue.enqueueBlockingRead(buffer, 4, 8, host, waits)),
              transfer("clEnqueueReadBuffer", true));

    // The two-dimensional region is widened to three for the call: the origin gets a 0 and the
    // size a 1. The row pitch of 64 exceeds the 48 bytes that three pixels of 16 bytes take, and
    // the slice pitch stays 0.
    const auto imageRead = [&](bool blocking) {
        return call("clEnqueueReadImage", queue.id(), image.id(), blocking, Sizes{1, 2, 0}, Sizes{3, 4, 1},
                    64, 0, host, handles);
    };
    EXPECT_EQ(fake.origin(queue.enqueueRead(image, region, host, 64, waits)), imageRead(false));
    EXPECT_EQ(fake.origin(queue.enqueueBlockingRead(image, region, host, 64, waits)), imageRead(true));
}

TEST_F(OnFake, BadImageReadsNeverReachTheRuntime)
{
    const Image2D image(context, kReadWrite, false, kFloatRGBA, 8, 8, 0);
    const auto read = [&](int x, int y, int pitch) {
        queue.enqueueRead(image, IntegerRect(int2(x, y), size2(1, 1)), host, pitch);
    };
    // OpenCL takes these values as unsigned sizes, where a negative one would turn into a huge
    // number. They are refused with the error code that the runtime itself would use for a bad
    // value.
    EXPECT_EQ(errorOf([&] { read(-1, 0, 0); }), CL_INVALID_VALUE);
    EXPECT_EQ(errorOf([&] { read(0, -1, 0); }), CL_INVALID_VALUE);
    EXPECT_EQ(errorOf([&] { read(0, 0, -16); }), CL_INVALID_VALUE);

    // The answer replaces the flags that the image was created with, so the read is turned down by
    // the compatibility check.
    fake.answers[CL_MEM_FLAGS] = bytesOf<cl_mem_flags>(CL_MEM_ALLOC_HOST_PTR);
    EXPECT_EQ(messageOf([&] { read(0, 0, 0); }), "isCompatible");
    // Creating the image has left calls on record, so the test looks for enqueued ones instead of
    // expecting an empty list.
    EXPECT_THAT(fake.calls, testing::Not(testing::Contains(testing::StartsWith("clEnqueue"))));
}

} // namespace
} // namespace QOR::Test
