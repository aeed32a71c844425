/*
 * Flattens ContextProperties into the zero-terminated list of keys and values that OpenCL takes,
 * and creates a context from it. The constructors that name devices share initialize(), while the
 * one that takes a device type calls the runtime itself. The queries at the end read lists back
 * from the runtime and wrap the raw handles again.
 */
#include "qor/qor_ocl/ContextOCL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/Create.h"
#include "qor/qor_ocl/internal/HandleList.h"
#include "qor/qor_ocl/internal/Queries.h"

namespace QOR::OCL {
namespace {

using internal::runtime;

// `T` must be the element type that the runtime writes for `query`, such as cl_device_id for
// CL_CONTEXT_DEVICES.
template <typename T>
std::vector<T> contextInfo(cl_context context, cl_context_info query)
{
    return internal::queryList<T>(
        [&](auto... value) { QOR_OCL_CHECK(runtime().clGetContextInfo(context, query, value...)); });
}

} // namespace

ContextProperties::ContextProperties(const Platform& platform) : platform_(platform) {}

std::vector<cl_context_properties> ContextProperties::properties() const
{
    std::vector<cl_context_properties> list;
    buildContextPropertiesList(list);
    return list;
}

void ContextProperties::buildContextPropertiesList(std::vector<cl_context_properties>& list) const
{
    const auto append = [&](cl_context_properties key, const void* handle) {
        list.push_back(key);
        list.push_back(reinterpret_cast<cl_context_properties>(handle));
    };

    append(CL_CONTEXT_PLATFORM, platform_.id());
    // The render context alone decides: with it the list has seven entries, without it three, even
    // if a display context is set.
    if (sharedRenderContext_) {
        append(CL_WGL_HDC_KHR, displayContext_);
        append(CL_GL_CONTEXT_KHR, sharedRenderContext_);
    }
    list.push_back(0);
}

Context::Context(const ContextProperties& properties, const std::vector<Device>& devices,
                 const NotifyCallback& callback)
{
    initialize(properties, devices, callback);
}

Context::Context(const ContextProperties& properties, const Device& device, const NotifyCallback& callback)
{
    initialize(properties, {device}, callback);
}

Context::Context(const ContextProperties& properties, Device::Type type, const NotifyCallback& callback)
{
    try {
        QOR_OCL_CREATE(handle_, clCreateContextFromType, properties.properties().data(),
                       internal::deviceTypeBits(type), callback.pf_notify(), callback.user_data());
    } catch (const ExceptionOCL& error) {
        // With this error PoCL returns a placeholder, whose release can abort the process.
        if (static_cast<cl_int>(error.errorNumber()) == CL_DEVICE_NOT_FOUND)
            handle_ = nullptr;
        // The base class is fully constructed by now, so its destructor still runs after this
        // throw and sees whatever handle_ holds.
        throw;
    }
}

void Context::initialize(const ContextProperties& properties, const std::vector<Device>& devices,
                         const NotifyCallback& callback)
{
    const internal::HandleList handles(devices);
    QOR_OCL_CREATE(handle_, clCreateContext, properties.properties().data(), handles.count(), handles.data(),
                   callback.pf_notify(), callback.user_data());
}

std::vector<Device> Context::devices() const
{
    const auto handles = contextInfo<cl_device_id>(id(), CL_CONTEXT_DEVICES);
    return {handles.begin(), handles.end()};
}

Platform Context::platform() const
{
    const auto list = contextInfo<cl_context_properties>(id(), CL_CONTEXT_PROPERTIES);
    // Steps over pairs, so a value is never mistaken for a key. In {CL_GL_CONTEXT_KHR, c,
    // CL_CONTEXT_PLATFORM, p, 0} it stops at 2 and the platform is entry 3. An empty list, or one
    // without the key, runs past the end and fails the assertion.
    std::size_t key = 0;
    while (key < list.size() && list[key] != CL_CONTEXT_PLATFORM)
        key += 2;

    QOR_ASSERT_TEXT(key + 1 < list.size(), "NULL");
    return Platform(reinterpret_cast<cl_platform_id>(list[key + 1]));
}

} // namespace QOR::OCL
