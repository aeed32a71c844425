/*
 * Runs the layer against PoCL, a real OpenCL implementation, and compares what kernels, queries
 * and events return with values worked out by hand. The fixture starts the layer and opens a
 * device, a context and an in-order queue for each test. Tests pass kSource through built() to get
 * a program, set its kernels' arguments, enqueue them and read the results back into host memory.
 * Host arrays handed to a non-blocking command have to stay alive and untouched until its event
 * has completed.
 */
#include "support/PoCL.h"

#include "qor_ocl/Fixtures.h"

#include <array>
#include <numeric>

namespace QOR::Test {
namespace {

using namespace OCL;
using namespace OCL::Enum;
using testing::HasSubstr;

// OFFSET is left undefined here, so these kernels compile only with the option that built()
// passes. The echo kernel lays its vectors end to end as 2 + 4 + 2 + 4 = 12 floats, starting at 0,
// 2, 6 and 8, so a swapped or shifted argument shows up by its position.
constexpr const char* kSource = R"(
    __kernel void scale(__global const int* in, __global int* out, int factor)
    {
        const size_t i = get_global_id(0);
        out[i] = in[i] * factor + OFFSET;
    }

    __kernel void echo(__global float* out, float2 a, float4 b, int2 c, int4 d)
    {
        vstore2(a, 0, out);
        vstore4(b, 0, out + 2);
        vstore2(convert_float2(c), 0, out + 6);
        vstore4(convert_float4(d), 0, out + 8);
    }

    __kernel void shiftLeft(__read_only image2d_t in, __write_only image2d_t out, sampler_t sampler)
    {
        const int2 at = (int2)(get_global_id(0), get_global_id(1));
        write_imagef(out, at, read_imagef(in, sampler, at + (int2)(1, 0)));
    }
)";

template <typename T, typename Object, typename Query>
T infoOf(const Object& object, Query query)
{
    // T has to have the size of the property asked for. The size that the runtime reports is not
    // requested, so a T that is too large would go unnoticed, with zeros in the bytes not written.
    T value{};
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a handle
    object.getInfo(query, sizeof(T), &value, nullptr);
    return value;
}

class OnPoCL : public testing::Test {
protected:
    // Copies of a Program share one runtime handle, so building the parameter builds the caller's
    // program too. A failed build throws, so a returned program is ready to give kernels.
    Program built(Program program) const
    {
        program.build("-DOFFSET=100");
        return program;
    }

    /// Runs the program's "scale" over 0 to 7, with a factor of 3.
    std::array<int, 8> runScale(const Program& program)
    {
        // The array is both the source of the write and the target of the read. The read may not
        // start before the write has finished, which the chain of events ensures.
        std::array<int, 8> values{};
        std::iota(values.begin(), values.end(), 0);
        Buffer in(context, kReadOnly, false, sizeof(values));
        const Buffer out(context, kWriteOnly, true, sizeof(values));
        const int factor = 3;

        Kernel kernel = program.kernel("scale");
        kernel.setArg(0, in);
        kernel.setArg(1, out);
        kernel.setArg(2, &factor, sizeof(factor));

        // Out of order, so that only the wait lists keep the three commands in sequence.
        CommandQueue unordered(context, device, true, true);
        const Event written = unordered.enqueueWrite(in, 0, sizeof(values), values.data());
        // The 8 work items run in two groups of 4, from offset 0, once the input has arrived.
        const Event ran = unordered.enqueueKernel(kernel, Range<1>(8), Range<1>(4), Range<1>(0), {written});
        // The read does not block by itself. Without the wait, the array could be returned before
        // the results are in it.
        unordered.enqueueRead(out, 0, sizeof(values), values.data(), {ran}).wait();
        return values;
    }

    // Each value is index * 3 + 100; for index 5 that is 15 + 100 = 115.
    static constexpr std::array<int, 8> kScaled{100, 103, 106, 109, 112, 115, 118, 121};

    // The order of these members matters: each of the later ones needs the layer switched on, and
    // as members are destroyed in reverse, the layer goes off only after the queue and the context
    // are released.
    OCL::AutoInitializer library;
    Platform platform = findPoCL();
    Device device = platform.devices(Device::TYPE_ALL).at(0);
    Context context{platform, device};
    CommandQueue queue{context, device, false, false};
};

TEST_F(OnPoCL, PlatformDeviceAndContextDescribeEachOther)
{
    EXPECT_TRUE(Library::isOpenCLAvailable(""));
    EXPECT_THAT(platform.version(), testing::StartsWith("OpenCL "));
    EXPECT_THAT(platform.vendor(), HasSubstr("pocl"));
    EXPECT_EQ(platform.profile(), PROFILE_FULL);
    // A device type without any device is an error from the runtime, passed on as an exception and
    // not as an empty list.
    EXPECT_EQ(errorOf([&] { platform.devices(Device::TYPE_ACCELERATOR); }), CL_DEVICE_NOT_FOUND);

    // The type is a set of bits, in which a default flag may be set as well, so it is masked and
    // not compared.
    EXPECT_TRUE(device.type() & Device::TYPE_CPU);
    EXPECT_TRUE(device.supportsImages());
    EXPECT_TRUE(device.isSupported(EXTENSION_CL_KHR_FP64));
    EXPECT_EQ(device.platform().id(), platform.id());

    // A context made from a device type has to lead to the same device as the one made from the
    // device itself.
    const Context byType(platform, Device::TYPE_ALL);
    EXPECT_EQ(byType.platform().id(), platform.id());
    EXPECT_EQ(byType.devices().at(0).id(), device.id());
}

TEST_F(OnPoCL, EveryPropertyHasATypeOfTheSizeThatTheRuntimeReports)
{
    // Maps the layer's name for a type to its size. A property with a type that is not listed
    // makes at() throw, so a new type cannot slip through unchecked.
    const std::map<std::string, std::size_t> sizes{{GetTypeName<cl_uint>(), sizeof(cl_uint)},
                                                   {GetTypeName<cl_ulong>(), sizeof(cl_ulong)},
                                                   {GetTypeName<Range<3>>(), sizeof(Range<3>)},
                                                   {"cl_platform_id", sizeof(cl_platform_id)}};
    std::vector<int> untyped;
    for (int property = DEVICE_PROPERTY_TYPE; property <= DEVICE_PROPERTY_OPENCL_C_VERSION; ++property) {
        const std::string& type = GetPropertyTypeName(static_cast<DeviceProperty>(property));
        if (type.empty()) {
            // Properties without a type are collected and not skipped, so that the exact list
            // below fails when one gains or loses its type.
            untyped.push_back(property);
        } else if (type != GetTypeName<char*>()) {
            // Serves as the buffer for all fixed-size properties, the widest being three sizes.
            // Text is left out above because its length varies.
            Range<3> largest;
            std::size_t size = 0;
            // Goes to the runtime's own function, since the size it writes is what the layer's
            // type is measured against.
            ExtensionManager::instance()->table().clGetDeviceInfo(device.id(), property, sizeof(largest),
                                                                  &largest, &size);
            EXPECT_EQ(sizes.at(type), size) << TokenName(property);
        }
    }
    EXPECT_THAT(untyped, ElementsAre(CL_DEVICE_DOUBLE_FP_CONFIG, CL_DEVICE_HALF_FP_CONFIG,
                                     CL_DEVICE_PREFERRED_VECTOR_WIDTH_HALF));
    EXPECT_THAT(device.getInfo<Range<3>>(DEVICE_PROPERTY_MAX_WORK_ITEM_SIZES).range_,
                testing::Each(testing::Gt(0U)));
}

TEST_F(OnPoCL, KernelRunsOverBuffers)
{
    const Program program = built({context, kSource});
    EXPECT_EQ(runScale(program), kScaled);
    EXPECT_EQ(program.kernels().size(), 3U);
    EXPECT_EQ(errorOf([&] { program.kernel("missing"); }), CL_INVALID_KERNEL_NAME);
}

TEST_F(OnPoCL, VectorArgumentsArriveInOrder)
{
    std::array<float, 12> values{};
    const Buffer out(context, kWriteOnly, false, sizeof(values));
    // The program is a temporary that ends with this statement, so the kernel has to stay usable
    // without it.
    Kernel kernel = built({context, kSource}).kernel("echo");
    kernel.setArg(0, out);
    kernel.setArg(1, float2(1.5F, -2));
    kernel.setArg(2, float4(3, 4, 5, 6));
    kernel.setArg(3, int2(7, -8));
    kernel.setArg(4, int4(9, 10, 11, 12));
    // The last valid index is 4. The refused call must also leave the five arguments already set
    // as they are, because the kernel runs next.
    EXPECT_EQ(errorOf([&] { kernel.setArg(5, int2(0, 0)); }), CL_INVALID_ARG_INDEX);

    queue.enqueueKernel(kernel, Range<3>(1), Range<3>(0), Range<3>(0));
    // The queue works in order, so a blocking read also waits for the kernel and needs no event.
    queue.enqueueBlockingRead(out, 0, sizeof(values), values.data());
    EXPECT_THAT(values, ElementsAre(1.5, -2, 3, 4, 5, 6, 7, -8, 9, 10, 11, 12));
}

TEST_F(OnPoCL, KernelRunsOverAnImageThroughASampler)
{
    // A pixel holds its own coordinates, and its index is y * 4 + x, so the expected values tell
    // where each one was read.
    std::vector<float4> pixels;
    for (const float y : {0, 1, 2}) {
        for (const float x : {0, 1, 2, 3})
            pixels.emplace_back(x, y, 0.5F, 1);
    }
    const Image2D in(context, kReadOnly, false, kFloatRGBA, 4, 3, 0, pixels.data());
    const Image2D out(context, kWriteOnly, false, kFloatRGBA, 4, 3, 0);
    // The kernel reads one column to the right. At x = 3 that is column 4, outside the image, and
    // clamping gives column 3 again.
    const Sampler sampler(context, false, Sampler::SAMPLER_ADDRESSING_MODE_CLAMP_TO_EDGE,
                          Sampler::SAMPLER_FILTER_MODE_NEAREST);

    Kernel kernel = built({context, kSource}).kernel("shiftLeft");
    kernel.setArg(0, in);
    kernel.setArg(1, out);
    // OpenCL takes a sampler argument as a pointer to its handle, hence the form with address and
    // size.
    kernel.setArg(2, &sampler.id(), sizeof(cl_sampler));
    queue.enqueueKernel(kernel, Range<2>(4, 3), Range<2>(0), Range<2>(0));

    // Three pixels of each of two rows, into rows of four.
    const float4 untouched(-1, -1, -1, -1);
    std::vector<float4> read(8, untouched);
    // The rows in host memory are 4 pixels apart but only 3 are read, so every fourth element
    // keeps its -1. The first pixel comes from (1, 1), which the kernel filled from (2, 1), index
    // 6; the last of that row would be index 8 but is clamped to 7.
    queue.enqueueBlockingRead(out, IntegerRect(int2(1, 1), size2(3, 2)), read.data(), 4 * sizeof(float4));
    EXPECT_THAT(read, ElementsAre(pixels[6], pixels[7], pixels[7], untouched, pixels[10], pixels[11],
                                  pixels[11], untouched));
}

TEST_F(OnPoCL, MemoryObjectsAnswerTheirQueries)
{
    std::vector<float4> pixels(4 * 3 * 2);
    // Works on the first 64 bytes of the vector in place, as the flags and the host pointer below
    // confirm. The vector therefore has to outlive the buffer.
    const Buffer buffer(context, kReadOnly, 64, pixels.data());
    EXPECT_EQ(buffer.memType(), Memory::MEMORY_OBJECT_TYPE_BUFFER);
    EXPECT_EQ(infoOf<cl_mem_flags>(buffer, Memory::MEMORY_INFO_FLAGS),
              CL_MEM_READ_ONLY | CL_MEM_USE_HOST_PTR);
    EXPECT_EQ(infoOf<std::size_t>(buffer, Memory::MEMORY_INFO_SIZE), 64U);
    EXPECT_EQ(infoOf<void*>(buffer, Memory::MEMORY_INFO_HOST_PTR), pixels.data());
    EXPECT_EQ(infoOf<cl_uint>(buffer, Memory::MEMORY_INFO_MAP_COUNT), 0U);
    // The temporary copy lives until the query returns and holds a second reference.
    EXPECT_EQ(infoOf<cl_uint>(Memory(buffer), Memory::MEMORY_INFO_REFERENCE_COUNT), 2U);

    // Both pitches are given as 0, which leaves them to the runtime: a row is 4 pixels of 16
    // bytes, 64, and a slice is 3 rows, 192.
    const Image3D image(context, kReadWrite, kFloatRGBA, 4, 3, 2, 0, 0, pixels.data());
    EXPECT_EQ(image.memType(), Memory::MEMORY_OBJECT_TYPE_IMAGE3D);
    EXPECT_EQ(infoOf<cl_context>(image, Memory::MEMORY_INFO_CONTEXT), context.id());
    EXPECT_EQ(infoOf<cl_image_format>(image, Image::IMAGE_INFO_FORMAT).image_channel_data_type, CL_FLOAT);
    std::vector<std::size_t> sizes;
    for (const auto query :
         {Image::IMAGE_INFO_ELEMENT_SIZE, Image::IMAGE_INFO_ROW_PITCH, Image::IMAGE_INFO_SLICE_PITCH,
          Image::IMAGE_INFO_WIDTH, Image::IMAGE_INFO_HEIGHT, Image::IMAGE_INFO_DEPTH})
        sizes.push_back(infoOf<std::size_t>(image, query));
    EXPECT_THAT(sizes, ElementsAre(16, 64, 192, 4, 3, 2));
}

TEST_F(OnPoCL, ProgramRunsFromItsOwnBinary)
{
    const Program original = built({context, kSource});
    const FunctionTable& table = ExtensionManager::instance()->table();
    std::size_t size = 0;
    // The size comes first because the runtime writes the binary into memory that the caller
    // provides. One size is enough, as the context has one device.
    QOR_OCL_CHECK(
        table.clGetProgramInfo(original.id(), CL_PROGRAM_BINARY_SIZES, sizeof(size), &size, nullptr));
    std::vector<unsigned char> binary(size);
    unsigned char* bytes = binary.data();
    // This query fills a list with one pointer per device, so it gets the address of the pointer
    // and the size of the pointer, not of the binary.
    QOR_OCL_CHECK(table.clGetProgramInfo(original.id(), CL_PROGRAM_BINARIES, sizeof(bytes), &bytes, nullptr));

    // A program made from a binary still has to be built before it can give kernels.
    EXPECT_EQ(runScale(built({context, Program::BinaryArray({device}, {size}, {binary})})), kScaled);
}

TEST_F(OnPoCL, FailedBuildYieldsItsLog)
{
    Program program(context, "__kernel void broken() { undeclaredName = 1; }");
    EXPECT_EQ(program.buildStatus(device), Program::BUILD_STATUS_NONE);

    // The exception leaves the program in place, so its status and log can still be read
    // afterwards.
    EXPECT_EQ(errorOf([&] { program.build(""); }), CL_BUILD_PROGRAM_FAILURE);
    EXPECT_EQ(program.buildStatus(device), Program::BUILD_STATUS_ERROR);
    EXPECT_THAT(program.buildLog(device), HasSubstr("undeclaredName"));
    EXPECT_EQ(built({context, kSource}).buildStatus(device), Program::BUILD_STATUS_SUCCESS);
}

TEST_F(OnPoCL, EventsDescribeTheirCommands)
{
    int values[] = {1, 2};
    const int replacement = 7;
    Buffer buffer(context, kReadWrite, false, sizeof(values), values);
    // The offset is in bytes, so only the second int is replaced and the buffer goes from {1, 2}
    // to {1, 7}.
    const Event written = queue.enqueueBlockingWrite(buffer, sizeof(int), sizeof(int), &replacement);
    const Event read = queue.enqueueRead(buffer, 0, sizeof(values), values);
    const Event marker = queue.enqueueMarker();
    queue.flush();
    // The read was enqueued without blocking, so the array may not be looked at before this
    // returns.
    Event::waitForEvents({read, marker});

    EXPECT_THAT(values, ElementsAre(1, 7));
    EXPECT_EQ(written.commandType(), CL_COMMAND_WRITE_BUFFER);
    EXPECT_EQ(marker.commandType(), CL_COMMAND_MARKER);
    EXPECT_EQ(marker.commandExecutionStatus(), CL_COMPLETE);
    EXPECT_EQ(marker.commandQueue().id(), queue.id());
    EXPECT_EQ(errorOf([] { Event::waitForEvents({}); }), CL_INVALID_VALUE);
}

} // namespace
} // namespace QOR::Test
