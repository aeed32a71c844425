#pragma once

#include "qor/Export.h"
#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/DeviceProperty.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"
#include "qor/qor_ocl/Profile.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace QOR::OCL {

class Platform;

/// One OpenCL device, from Platform::devices() or Context::devices().
///
/// Every query calls clGetDeviceInfo, and throws InternalException if the handle is null.
class QOR_API Device : public OpenCLObjectWrapper<cl_device_id> {
public:
    /// Kinds of device, as OpenCL's bits.
    enum Type : int {
        TYPE_DEFAULT = CL_DEVICE_TYPE_DEFAULT,
        TYPE_CPU = CL_DEVICE_TYPE_CPU,
        TYPE_GPU = CL_DEVICE_TYPE_GPU,
        TYPE_ACCELERATOR = CL_DEVICE_TYPE_ACCELERATOR,
        TYPE_ALL = static_cast<int>(CL_DEVICE_TYPE_ALL),
    };

    /// Wraps a handle. Devices are not reference-counted.
    explicit Device(cl_device_id device);

    /// The value of a property. T is the type that OpenCL gives it, and Range<3> for MAX_WORK_ITEM_SIZES.
    /// @throws InternalException, without asking the runtime, for another type and for a text.
    template <typename T>
    T getInfo(Enum::DeviceProperty property) const
    {
        // The tag of char* marks the texts, whose letters must not be taken for an address.
        constexpr bool kIsText = std::is_same_v<std::remove_cv_t<T>, char*>;
        QOR_ASSERT_TEXT(!kIsText && Enum::GetPropertyTypeName(property) == Enum::GetTypeName<T>(),
                        "property_typename == type_name");

        T value{};
        // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a handle
        getInfoImpl(property, sizeof(T), &value, nullptr);
        return value;
    }

    /// CL_DEVICE_NAME.
    std::string name() const;

    /// CL_DEVICE_VENDOR.
    std::string vendor() const;

    /// The names of the device's extensions, separated by blanks.
    std::string extensions() const;

    /// CL_DEVICE_PROFILE.
    Enum::Profile profile() const;

    /// The platform that the device belongs to.
    Platform platform() const;

    /// The device's kind. A runtime may set several bits, such as TYPE_DEFAULT beside TYPE_CPU.
    Type type() const;

    /// Whether images and samplers can be used on the device.
    bool supportsImages() const;

    /// Whether the extension's name is one of the words of extensions().
    bool isSupported(Enum::Extension extension) const;

private:
    void getInfoImpl(Enum::DeviceProperty property, std::size_t size, void* value,
                     std::size_t* sizeReturned) const;
    std::string getStringInfo(Enum::DeviceProperty property) const;
};

/// Whether there is at least one device and all of them support the extension.
QOR_API bool isSupported(const std::vector<Device>& devices, Enum::Extension extension);

namespace internal {

/// Widens without the sign: some runtimes refuse bits beyond the 32 of CL_DEVICE_TYPE_ALL.
constexpr cl_device_type deviceTypeBits(Device::Type type)
{
    return static_cast<cl_uint>(type);
}

} // namespace internal
} // namespace QOR::OCL
