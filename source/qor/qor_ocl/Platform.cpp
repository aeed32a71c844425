#include "qor/qor_ocl/Platform.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/Queries.h"

namespace QOR::OCL {
namespace {

using internal::runtime;

std::string getPlatformStringInfo(cl_platform_id platform, cl_platform_info query)
{
    QOR_ASSERT_TEXT(platform != nullptr, "id() != 0");
    return internal::queryText(
        [&](auto... value) { QOR_OCL_CHECK(runtime().clGetPlatformInfo(platform, query, value...)); });
}

} // namespace

Platform::Platform(cl_platform_id platform) : OpenCLObjectWrapper(platform) {}

std::string Platform::version() const
{
    return getPlatformStringInfo(id(), CL_PLATFORM_VERSION);
}

std::string Platform::name() const
{
    return getPlatformStringInfo(id(), CL_PLATFORM_NAME);
}

std::string Platform::vendor() const
{
    return getPlatformStringInfo(id(), CL_PLATFORM_VENDOR);
}

std::string Platform::extensions() const
{
    return getPlatformStringInfo(id(), CL_PLATFORM_EXTENSIONS);
}

Enum::Profile Platform::profile() const
{
    return internal::profileNamed(getPlatformStringInfo(id(), CL_PLATFORM_PROFILE));
}

std::vector<Device> Platform::devices(Device::Type type) const
{
    return internal::queryObjects<Device>([&](auto... list) {
        QOR_OCL_CHECK(runtime().clGetDeviceIDs(id(), internal::deviceTypeBits(type), list...));
    });
}

bool Platform::isSupported(Enum::Extension extension) const
{
    return internal::isListed(extensions(), extension);
}

std::vector<Platform> platforms()
{
    return internal::queryObjects<Platform>(
        [](auto... list) { QOR_OCL_CHECK(runtime().clGetPlatformIDs(list...)); });
}

} // namespace QOR::OCL
