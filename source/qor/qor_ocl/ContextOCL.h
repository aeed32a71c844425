#pragma once

#include "qor/Export.h"
#include "qor/platform/Platform.h"
#include "qor/qor_ocl/Device.h"
#include "qor/qor_ocl/Notification.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"
#include "qor/qor_ocl/Platform.h"

#include <cstddef>
#include <vector>

namespace QOR::OCL {

/// What a Context is made on: a platform and, to share objects with OpenGL, the handles of an OpenGL context.
class QOR_API ContextProperties {
public:
    /// Properties without OpenGL sharing.
    ContextProperties(const Platform& platform);

    /// @name The platform whose devices the context is for
    /// @{
    const Platform& platform() const { return platform_; }
    void setPlatform(const Platform& platform) { platform_ = platform; }
    /// @}

    /// @name The OpenGL rendering context to share with; null for none
    /// @{
    const HGLRC& sharedRenderContext() const { return sharedRenderContext_; }
    void setSharedRenderContext(const HGLRC& renderContext) { sharedRenderContext_ = renderContext; }
    /// @}

    /// @name The device context of that rendering context; ignored without one
    /// @{
    HDC displayContext() const { return displayContext_; }
    void setDisplayContext(HDC displayContext) { displayContext_ = displayContext; }
    /// @}

    /// The list that OpenCL takes: the pair for CL_CONTEXT_PLATFORM, when sharing those for CL_WGL_HDC_KHR
    /// and CL_GL_CONTEXT_KHR, and a closing 0.
    std::vector<cl_context_properties> properties() const;

private:
    void buildContextPropertiesList(std::vector<cl_context_properties>& list) const;

    Platform platform_;
    HGLRC sharedRenderContext_ = nullptr;
    HDC displayContext_ = nullptr;
};

/// Some devices of one platform, on which queues, memory objects, samplers and programs are made.
class QOR_API Context : public OpenCLObjectWrapper<cl_context> {
public:
    /// Through which the runtime reports errors for as long as the context lives.
    using NotifyCallback = Notification<void CL_CALLBACK(const char* error, const void* privateInfo,
                                                         std::size_t size, void* userData)>;

    /// A context on exactly these devices (clCreateContext).
    Context(const ContextProperties& properties, const std::vector<Device>& devices,
            const NotifyCallback& callback = {});

    /// A context on one device (clCreateContext).
    Context(const ContextProperties& properties, const Device& device, const NotifyCallback& callback = {});

    /// A context on the platform's devices of a kind (clCreateContextFromType).
    /// @throws ExceptionOCL with CL_DEVICE_NOT_FOUND if there is none.
    Context(const ContextProperties& properties, Device::Type type, const NotifyCallback& callback = {});

    /// The context's devices, in the runtime's order.
    std::vector<Device> devices() const;

    /// The platform in the context's properties.
    /// @throws InternalException if the runtime reports none.
    Platform platform() const;

protected:
    /// Creates the runtime's context. For constructors: a handle already held would not be released.
    void initialize(const ContextProperties& properties, const std::vector<Device>& devices,
                    const NotifyCallback& callback);
};

} // namespace QOR::OCL
