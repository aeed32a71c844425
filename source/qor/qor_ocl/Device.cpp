/*
 * Puts questions about one OpenCL device to the runtime, keeping no answers in the Device itself.
 * Values of fixed size go through the getInfo template and texts through getStringInfo; both paths
 * end in getInfoImpl, which checks the handle and the result code. The extension tests search the
 * text that extensions() returns.
 */
#include "qor/qor_ocl/Device.h"

#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/Platform.h"
#include "qor/qor_ocl/internal/Queries.h"

#include <algorithm>

namespace QOR::OCL {

Device::Device(cl_device_id device) : OpenCLObjectWrapper(device) {}

std::string Device::name() const
{
    return getStringInfo(Enum::DEVICE_PROPERTY_NAME);
}

std::string Device::vendor() const
{
    return getStringInfo(Enum::DEVICE_PROPERTY_VENDOR);
}

std::string Device::extensions() const
{
    return getStringInfo(Enum::DEVICE_PROPERTY_EXTENSIONS);
}

Enum::Profile Device::profile() const
{
    return internal::profileNamed(getStringInfo(Enum::DEVICE_PROPERTY_PROFILE));
}

Platform Device::platform() const
{
    return Platform(getInfo<cl_platform_id>(Enum::DEVICE_PROPERTY_PLATFORM));
}

Device::Type Device::type() const
{
    // cl_device_type has 64 bits and Type is an int, so the low 32 are kept: CL_DEVICE_TYPE_GPU,
    // 4, stays 4.
    return static_cast<Type>(static_cast<int>(getInfo<cl_device_type>(Enum::DEVICE_PROPERTY_TYPE)));
}

bool Device::supportsImages() const
{
    return getInfo<cl_bool>(Enum::DEVICE_PROPERTY_IMAGE_SUPPORT) != CL_FALSE;
}

bool Device::isSupported(Enum::Extension extension) const
{
    return internal::isListed(extensions(), extension);
}

void Device::getInfoImpl(Enum::DeviceProperty property, std::size_t size, void* value,
                         std::size_t* sizeReturned) const
{
    QOR_ASSERT_TEXT(id() != nullptr, "id() != 0");
    QOR_OCL_CHECK(internal::runtime().clGetDeviceInfo(id(), property, size, value, sizeReturned));
}

std::string Device::getStringInfo(Enum::DeviceProperty property) const
{
    QOR_ASSERT(GetPropertyTypeName(property) == Enum::GetTypeName<char*>());
    // The pack stands for the size, buffer and returned-size arguments of getInfoImpl, which
    // queryText supplies.
    return internal::queryText([&](auto... value) { getInfoImpl(property, value...); });
}

bool isSupported(const std::vector<Device>& devices, Enum::Extension extension)
{
    const auto supports = [&](const Device& device) { return device.isSupported(extension); };
    // all_of is true for an empty range, so the first test is what makes an empty list yield
    // false.
    return !devices.empty() && std::all_of(devices.begin(), devices.end(), supports);
}

} // namespace QOR::OCL
