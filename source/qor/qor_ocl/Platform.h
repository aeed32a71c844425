#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/Device.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"
#include "qor/qor_ocl/Profile.h"

#include <string>
#include <vector>

namespace QOR::OCL {

/// One vendor's implementation of OpenCL, from platforms().
///
/// All queries but devices() call clGetPlatformInfo, and throw InternalException if the handle is null.
class QOR_API Platform : public OpenCLObjectWrapper<cl_platform_id> {
public:
    /// Wraps a handle. Platforms are not reference-counted.
    explicit Platform(cl_platform_id platform);

    /// "OpenCL ", major.minor, a blank and the vendor's own text.
    std::string version() const;

    /// CL_PLATFORM_NAME.
    std::string name() const;

    /// CL_PLATFORM_VENDOR.
    std::string vendor() const;

    /// The names of the extensions that all of the platform's devices have, separated by blanks.
    std::string extensions() const;

    /// CL_PLATFORM_PROFILE.
    Enum::Profile profile() const;

    /// The platform's devices of a kind (clGetDeviceIDs).
    /// @throws ExceptionOCL with CL_DEVICE_NOT_FOUND if there is none.
    std::vector<Device> devices(Device::Type type) const;

    /// Whether the extension's name is one of the words of extensions().
    bool isSupported(Enum::Extension extension) const;
};

/// Every platform of the loaded runtime, in its order (clGetPlatformIDs).
QOR_API std::vector<Platform> platforms();

} // namespace QOR::OCL
