#include "qor/qor_ocl/BufferOCL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ogl/ogl/BufferOGL.h"

namespace QOR::OCL {

Buffer::Buffer(const Context& context, MemoryAccessFlags access, std::size_t size, void* hostMemory)
{
    if (!hostMemory)
        QOR_THROW_MSG("NULL host memory pointer passed to Buffer constructor.");
    create(context, accessFlags(access) | CL_MEM_USE_HOST_PTR, size, hostMemory);
}

Buffer::Buffer(const Context& context, MemoryAccessFlags access, bool hostReachable, std::size_t size)
{
    create(context, allocationFlags(access, hostReachable), size, nullptr);
}

Buffer::Buffer(const Context& context, MemoryAccessFlags access, bool hostReachable, std::size_t size,
               void* hostMemory)
{
    if (!hostMemory)
        QOR_THROW_MSG("Must allocate host memory passed to Buffer constructor.");
    create(context, allocationFlags(access, hostReachable) | CL_MEM_COPY_HOST_PTR, size, hostMemory);
}

Buffer::Buffer(const Context& context, MemoryAccessFlags access, OGL::Buffer& buffer)
{
    cl_int error = internal::kUnanswered;
    handle_ = internal::runtime().clCreateFromGLBuffer(context.id(), accessFlags(access), buffer.objectID(),
                                                       &error);
    QOR_OCL_CHECK(error);
}

void Buffer::create(const Context& context, cl_mem_flags flags, std::size_t size, void* hostMemory)
{
    cl_int error = internal::kUnanswered;
    handle_ = internal::runtime().clCreateBuffer(context.id(), flags, size, hostMemory, &error);
    QOR_OCL_CHECK(error);
}

} // namespace QOR::OCL
