#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/Device.h"
#include "qor/qor_ocl/Kernel.h"
#include "qor/qor_ocl/Notification.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"

#include <cstddef>
#include <string>
#include <vector>

namespace QOR::OCL {

/// An OpenCL program: make it, build it, and ask it for kernels. It keeps its context alive.
class QOR_API Program : public OpenCLObjectWrapper<cl_program> {
public:
    /// Copies of a program's binaries (CL_PROGRAM_BINARIES), one for each device.
    struct QOR_API BinaryArray {
        /// Of each binary, the runtime will read as many bytes as its size says.
        /// @throws InternalException if the three counts differ, or a size is above its binary's length.
        BinaryArray(const std::vector<Device>& devices, const std::vector<std::size_t>& sizes,
                    const std::vector<std::vector<unsigned char>>& binaries);

        /// Copies `sizes[i]` bytes from `binaries[i]` for each device.
        /// @throws InternalException if a pointer that would be read is null.
        BinaryArray(const std::vector<cl_device_id>& devices, const std::size_t* sizes,
                    const unsigned char** binaries);

        /// The devices, in the order given.
        const std::vector<cl_device_id>& devices() const { return devices_; }

        /// The size in bytes of each device's binary.
        const std::size_t* sizes() const { return sizes_.data(); }

        /// The number of devices.
        std::size_t nBinary() const { return devices_.size(); }

        /// The first byte of each device's binary, or null for an empty one. Valid as long as this object.
        std::vector<const unsigned char*> binaries() const;

    private:
        std::vector<cl_device_id> devices_;
        std::vector<std::size_t> sizes_;
        std::vector<std::vector<unsigned char>> binaries_;
    };

    /// Through which the runtime says that a build has ended, well or not.
    using NotifyCallback = Notification<void CL_CALLBACK(cl_program program, void* userData)>;

    /// The answers of buildStatus(). The values are not OpenCL's.
    enum BuildStatus : int {
        BUILD_STATUS_NONE,
        BUILD_STATUS_ERROR,
        BUILD_STATUS_SUCCESS,
        BUILD_STATUS_IN_PROGRESS,
    };

    /// A program of OpenCL C source, up to its first NUL (clCreateProgramWithSource).
    Program(const Context& context, const std::string& source);

    /// A program of binaries (clCreateProgramWithBinary). It too must be built before it has kernels.
    Program(const Context& context, const BinaryArray& binaries);

    /// Builds for all devices of the context, with compiler options such as "-DN=4" (clBuildProgram).
    /// @throws ExceptionOCL with CL_BUILD_PROGRAM_FAILURE if the source has errors; buildLog() lists them.
    void build(const std::string& options);

    /// Builds for the given devices; an empty list means all.
    void build(const std::vector<Device>& devices, const std::string& options);

    /// As build(), but with a function to notify the runtime may return early. The notification may come on
    /// any thread, even before this returns.
    void buildAsync(const std::vector<Device>& devices, const std::string& options,
                    const NotifyCallback& callback);

    /// What the compiler said during the last build for a device.
    std::string buildLog(const Device& device) const;

    /// How far the last build for a device has come.
    BuildStatus buildStatus(const Device& device) const;

    /// A new kernel for the `__kernel` function of that name (clCreateKernel).
    Kernel kernel(const std::string& name) const;

    /// A new kernel for each `__kernel` function, in the runtime's order (clCreateKernelsInProgram).
    std::vector<Kernel> kernels() const;

private:
    static BuildStatus OCLBuildStatus(int status);
    static int OpenCLBuildStatus(BuildStatus status);

    Context context_;
    std::string source_;
};

} // namespace QOR::OCL
