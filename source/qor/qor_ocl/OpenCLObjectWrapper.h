#pragma once

#include "qor/qor_ocl/ExtensionManagerOCL.h"

namespace QOR::OCL {

/// Makes a wrapper take a reference of its own to a handle, instead of adopting the caller's.
struct add_ref_tag {};

namespace internal {

/// The entry points that take and give back a reference to a handle of type T.
template <typename T>
struct HandleTraits;

template <auto Retain, auto Release>
struct Counted {
    static constexpr bool kIsCounted = true;
    static constexpr auto kRetain = Retain;
    static constexpr auto kRelease = Release;
};

struct Uncounted : Counted<nullptr, nullptr> {
    static constexpr bool kIsCounted = false;
};

// clang-format off
template <> struct HandleTraits<cl_platform_id> : Uncounted {};
template <> struct HandleTraits<cl_device_id> : Uncounted {};
template <> struct HandleTraits<cl_context>
    : Counted<&FunctionTable::clRetainContext, &FunctionTable::clReleaseContext> {};
template <> struct HandleTraits<cl_command_queue>
    : Counted<&FunctionTable::clRetainCommandQueue, &FunctionTable::clReleaseCommandQueue> {};
template <> struct HandleTraits<cl_mem>
    : Counted<&FunctionTable::clRetainMemObject, &FunctionTable::clReleaseMemObject> {};
template <> struct HandleTraits<cl_sampler>
    : Counted<&FunctionTable::clRetainSampler, &FunctionTable::clReleaseSampler> {};
template <> struct HandleTraits<cl_program>
    : Counted<&FunctionTable::clRetainProgram, &FunctionTable::clReleaseProgram> {};
template <> struct HandleTraits<cl_kernel>
    : Counted<&FunctionTable::clRetainKernel, &FunctionTable::clReleaseKernel> {};
template <> struct HandleTraits<cl_event>
    : Counted<&FunctionTable::clRetainEvent, &FunctionTable::clReleaseEvent> {};
// clang-format on

} // namespace internal

/// The base of every OpenCL class: one handle of type T, and one reference to it unless it is null.
///
/// Copies share the runtime's object, which lives until the last is gone. Platforms and devices are not
/// counted. Copying, assigning and destroying never throw; after Library::terminate() they make no call, so a
/// wrapper that is left over can still be destroyed, as long as the layer is not initialized again first.
template <typename T>
class OpenCLObjectWrapper {
public:
    /// The runtime's type for the object, such as cl_mem.
    using Handle = T;

    /// The runtime's handle, for calls through ExtensionManager::table(). The wrapper keeps its reference.
    const T& handle() const { return handle_; }

    /// The same as handle().
    const T& id() const { return handle_; }

protected:
    /// Adopts the caller's reference.
    explicit OpenCLObjectWrapper(T handle = nullptr) : handle_(handle) {}

    /// Takes a new reference.
    OpenCLObjectWrapper(T handle, const add_ref_tag&) : handle_(handle) { retain(); }

    OpenCLObjectWrapper(const OpenCLObjectWrapper& other) : OpenCLObjectWrapper(other.handle_, add_ref_tag())
    {}

    OpenCLObjectWrapper& operator=(const OpenCLObjectWrapper& other)
    {
        if (handle_ != other.handle_) {
            release();
            handle_ = other.handle_;
            retain();
        }
        return *this;
    }

    ~OpenCLObjectWrapper() { release(); }

    /// Takes one more reference. Returns the runtime's result, or 0 where there is no call to make.
    cl_int retain() const { return count(Traits::kRetain); }

    /// Gives one reference back. Returns the runtime's result, or 0 where there is no call to make.
    cl_int release() const { return count(Traits::kRelease); }

    T handle_;

private:
    using Traits = internal::HandleTraits<T>;

    template <typename Entry>
    cl_int count([[maybe_unused]] Entry entry) const
    {
        if constexpr (Traits::kIsCounted) {
            if (handle_ && ExtensionManager::instance())
                return (internal::runtime().*entry)(handle_);
        }
        return CL_SUCCESS;
    }
};

} // namespace QOR::OCL
