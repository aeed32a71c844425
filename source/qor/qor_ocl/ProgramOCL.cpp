/*
 * Turns OpenCL C source or device binaries into a program handle, has the runtime build it, and
 * wraps the kernels that come out. The order is a constructor, a build call, then kernel() or
 * kernels(). Both forms of build() end in buildAsync(), while buildLog() and buildStatus() share
 * one query helper. Errors from the runtime surface as exceptions from the checking macros, not as
 * return values.
 */
#include "qor/qor_ocl/ProgramOCL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/ConstantTable.h"
#include "qor/qor_ocl/internal/Create.h"
#include "qor/qor_ocl/internal/HandleList.h"
#include "qor/qor_ocl/internal/Queries.h"

#include <cstring>

namespace QOR::OCL {
namespace {

using internal::runtime;

// Order matters: a constant's position is its BuildStatus value. CL_BUILD_ERROR stands at index 1,
// which is BUILD_STATUS_ERROR, so an enumerator that moves must move here too.
constexpr cl_build_status kBuildStatuses[] = {CL_BUILD_NONE, CL_BUILD_ERROR, CL_BUILD_SUCCESS,
                                              CL_BUILD_IN_PROGRESS};

/// A query for one piece of build information, in the form that queryText() takes.
auto buildInfo(cl_program program, const Device& device, cl_program_build_info query)
{
    // The handles are captured by value, without a reference count, so the program and the device
    // must outlive the returned function.
    return [program, device = device.id(), query](std::size_t size, void* value, std::size_t* sizeReturned) {
        QOR_OCL_CHECK(runtime().clGetProgramBuildInfo(program, device, query, size, value, sizeReturned));
    };
}

} // namespace

Program::BinaryArray::BinaryArray(const std::vector<Device>& devices, const std::vector<std::size_t>& sizes,
                                  const std::vector<std::vector<unsigned char>>& binaries)
    : sizes_(sizes), binaries_(binaries)
{
    QOR_ASSERT_TEXT(devices.size() == sizes.size(), "devs.size() == sizes.size()");
    QOR_ASSERT(sizes.size() == binaries.size());
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // Keeps the runtime's reads inside the copy: a size of 10 for a binary of 8 bytes throws,
        // while a size of 8 for one of 10 passes and leaves the last 2 bytes unread.
        QOR_ASSERT(sizes[i] <= binaries[i].size());
        devices_.push_back(devices[i].id());
    }
}

Program::BinaryArray::BinaryArray(const std::vector<cl_device_id>& devices, const std::size_t* sizes,
                                  const unsigned char** binaries)
    : devices_(devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // Checked inside the loop, so that an empty device list may come with null arrays.
        QOR_ASSERT(sizes && binaries);
        // A null pointer is fine for size 0, as the range copied below is then empty.
        QOR_ASSERT(binaries[i] || sizes[i] == 0);
        sizes_.push_back(sizes[i]);
        binaries_.emplace_back(binaries[i], binaries[i] + sizes[i]);
    }
}

std::vector<const unsigned char*> Program::BinaryArray::binaries() const
{
    std::vector<const unsigned char*> pointers;
    pointers.reserve(binaries_.size());
    for (const std::vector<unsigned char>& binary : binaries_)
        pointers.push_back(binary.empty() ? nullptr : binary.data());
    return pointers;
}

Program::Program(const Context& context, const std::string& source) : context_(context), source_(source)
{
    const char* text = source_.c_str();
    const std::size_t length = std::strlen(text);
    QOR_OCL_CREATE(handle_, clCreateProgramWithSource, context_.id(), 1, &text, &length);
}

Program::Program(const Context& context, const BinaryArray& binaries) : context_(context)
{
    // The temporary pointer list from binaries() lives until the end of this statement, long
    // enough for the call. The null at the end declines a separate status for each binary, so a
    // bad one is reported through the error code.
    QOR_OCL_CREATE(handle_, clCreateProgramWithBinary, context_.id(),
                   static_cast<cl_uint>(binaries.nBinary()), binaries.devices().data(), binaries.sizes(),
                   binaries.binaries().data(), nullptr);
}

void Program::build(const std::string& options)
{
    build(context_.devices(), options);
}

void Program::build(const std::vector<Device>& devices, const std::string& options)
{
    // With nobody to notify, the runtime returns only when the build has ended.
    buildAsync(devices, options, NotifyCallback());
}

void Program::buildAsync(const std::vector<Device>& devices, const std::string& options,
                         const NotifyCallback& callback)
{
    // A local, because the array must stay alive during the call. With no devices it gives count 0
    // and null, the pair that OpenCL reads as every device of the program.
    const internal::HandleList handles(devices);
    QOR_OCL_CHECK(runtime().clBuildProgram(id(), handles.count(), handles.data(),
                                           options.empty() ? nullptr : options.c_str(), callback.pf_notify(),
                                           callback.user_data()));
}

std::string Program::buildLog(const Device& device) const
{
    return internal::queryText(buildInfo(id(), device, CL_PROGRAM_BUILD_LOG));
}

Program::BuildStatus Program::buildStatus(const Device& device) const
{
    const auto query = buildInfo(id(), device, CL_PROGRAM_BUILD_STATUS);
    std::size_t reportedSize = 0;
    query(0, nullptr, &reportedSize);

    // The variable's own size, so that a runtime that reports more fails instead of overwriting the stack.
    cl_build_status status = CL_BUILD_NONE;
    query(sizeof(status), &status, nullptr);
    return OCLBuildStatus(status);
}

Kernel Program::kernel(const std::string& name) const
{
    Kernel kernel(nullptr);
    QOR_OCL_CREATE(kernel.handle_, clCreateKernel, id(), name.c_str());
    return kernel;
}

std::vector<Kernel> Program::kernels() const
{
    cl_uint count = 0;
    QOR_OCL_CHECK(runtime().clCreateKernelsInProgram(id(), 0, nullptr, &count));

    // The wrappers come first, so that nothing can throw between the kernels' creation and their adoption.
    std::vector<Kernel> kernels(count, Kernel(nullptr));
    std::vector<cl_kernel> handles(count);
    QOR_OCL_CHECK(runtime().clCreateKernelsInProgram(id(), count, handles.data(), nullptr));
    for (cl_uint i = 0; i < count; ++i)
        kernels[i].handle_ = handles[i];
    return kernels;
}

Program::BuildStatus Program::OCLBuildStatus(int status)
{
    // A status that the table lacks reads as BUILD_STATUS_NONE instead of throwing.
    return internal::enumeratorOf<BuildStatus>(kBuildStatuses, status).value_or(BUILD_STATUS_NONE);
}

int Program::OpenCLBuildStatus(BuildStatus status)
{
    return internal::constantOf(kBuildStatuses, status).value_or(CL_BUILD_NONE);
}

} // namespace QOR::OCL
