#include "qor/qor_ocl/Kernel.h"

#include "qor/qor_ocl/BufferOCL.h"
#include "qor/qor_ocl/Image.h"

namespace QOR::OCL {
namespace {

template <typename T>
void setValue(cl_kernel kernel, unsigned int index, const T& value)
{
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a handle
    QOR_OCL_CHECK(internal::runtime().clSetKernelArg(kernel, index, sizeof(T), &value));
}

} // namespace

Kernel::Kernel(cl_kernel kernel) : OpenCLObjectWrapper(kernel) {}

Kernel::Kernel(cl_kernel kernel, const add_ref_tag& tag) : OpenCLObjectWrapper(kernel, tag) {}

template <>
void Kernel::setArg(unsigned int index, const Buffer& value)
{
    setValue(id(), index, value.id());
}

template <>
void Kernel::setArg(unsigned int index, const Image2D& value)
{
    setValue(id(), index, value.id());
}

template <>
void Kernel::setArg(unsigned int index, const float2& value)
{
    setValue(id(), index, cl_float2{{value.x, value.y}});
}

template <>
void Kernel::setArg(unsigned int index, const float4& value)
{
    setValue(id(), index, cl_float4{{value.x, value.y, value.z, value.w}});
}

template <>
void Kernel::setArg(unsigned int index, const int2& value)
{
    setValue(id(), index, cl_int2{{value.x, value.y}});
}

template <>
void Kernel::setArg(unsigned int index, const int4& value)
{
    setValue(id(), index, cl_int4{{value.x, value.y, value.z, value.w}});
}

} // namespace QOR::OCL
