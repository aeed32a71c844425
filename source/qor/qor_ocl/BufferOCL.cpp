/*
 * Turns each way of obtaining buffer storage into one creation call whose result lands in the
 * inherited handle_: the caller's own memory, fresh storage, fresh storage filled from a copy, or
 * an existing OpenGL buffer. The two constructors that take a host pointer refuse null before the
 * runtime is called.
 */
#include "qor/qor_ocl/BufferOCL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/internal/Create.h"
#include "qor/qor_ogl/ogl/BufferOGL.h"

namespace QOR::OCL {

Buffer::Buffer(const Context& context, MemoryAccessFlags access, std::size_t size, void* hostMemory)
{
    if (!hostMemory)
        QOR_THROW_MSG("NULL host memory pointer passed to Buffer constructor.");
    QOR_OCL_CREATE(handle_, clCreateBuffer, context.id(), accessFlags(access) | CL_MEM_USE_HOST_PTR, size,
                   hostMemory);
}

Buffer::Buffer(const Context& context, MemoryAccessFlags access, bool hostReachable, std::size_t size)
{
    QOR_OCL_CREATE(handle_, clCreateBuffer, context.id(), allocationFlags(access, hostReachable), size,
                   nullptr);
}

Buffer::Buffer(const Context& context, MemoryAccessFlags access, bool hostReachable, std::size_t size,
               void* hostMemory)
{
    if (!hostMemory)
        QOR_THROW_MSG("Must allocate host memory passed to Buffer constructor.");
    // The runtime reads `size` bytes from `hostMemory`, so the block must be at least that long.
    QOR_OCL_CREATE(handle_, clCreateBuffer, context.id(),
                   allocationFlags(access, hostReachable) | CL_MEM_COPY_HOST_PTR, size, hostMemory);
}

Buffer::Buffer(const Context& context, MemoryAccessFlags access, OGL::Buffer& buffer)
{
    QOR_OCL_CREATE(handle_, clCreateFromGLBuffer, context.id(), accessFlags(access), buffer.objectID());
}

} // namespace QOR::OCL
