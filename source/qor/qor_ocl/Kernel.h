#pragma once

#include "qor/Export.h"
#include "qor/core/math/Vector.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"

#include <cstddef>

namespace QOR::OCL {

class Buffer;
class Image2D;

/// One kernel function of a built Program, with its arguments, which all copies share.
/// A CommandQueue runs it.
class QOR_API Kernel : public OpenCLObjectWrapper<cl_kernel> {
public:
    /// Sets an argument to a copy of the `size` bytes at `data` (clSetKernelArg).
    ///
    /// For a `__local` argument, pass null and the number of bytes to reserve.
    void setArg(unsigned int index, const void* data, std::size_t size)
    {
        QOR_OCL_CHECK(internal::runtime().clSetKernelArg(id(), index, size, data));
    }

    /// Sets an argument to a Buffer, Image2D, float2, float4, int2 or int4; no other type compiles.
    ///
    /// The kernel takes no reference to a memory object, so keep it until the kernel is enqueued.
    template <typename T>
    void setArg(unsigned int index, const T& value) = delete;

private:
    friend class Program;

    explicit Kernel(cl_kernel kernel);
    Kernel(cl_kernel kernel, const add_ref_tag& tag);
};

template <>
QOR_API void Kernel::setArg(unsigned int index, const Buffer& value);
template <>
QOR_API void Kernel::setArg(unsigned int index, const Image2D& value);
template <>
QOR_API void Kernel::setArg(unsigned int index, const float2& value);
template <>
QOR_API void Kernel::setArg(unsigned int index, const float4& value);
template <>
QOR_API void Kernel::setArg(unsigned int index, const int2& value);
template <>
QOR_API void Kernel::setArg(unsigned int index, const int4& value);

} // namespace QOR::OCL
