#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/Memory.h"

#include <cstddef>

namespace QOR::OGL {
class Buffer;
} // namespace QOR::OGL

namespace QOR::OCL {

class Context;

/// A run of bytes that kernels work on and a CommandQueue reads and writes. Made by clCreateBuffer.
///
/// `hostReachable` asks for storage that the host can reach too (CL_MEM_ALLOC_HOST_PTR).
class QOR_API Buffer : public Memory {
public:
    /// A buffer that lives in `hostMemory`, which must outlast the last reference to it.
    /// @throws InternalException if `hostMemory` is null.
    Buffer(const Context& context, MemoryAccessFlags access, std::size_t size, void* hostMemory);

    /// A buffer that the runtime allocates, with undefined contents.
    Buffer(const Context& context, MemoryAccessFlags access, bool hostReachable, std::size_t size);

    /// A buffer that the runtime allocates and fills from `hostMemory` during the call.
    /// @throws InternalException if `hostMemory` is null.
    Buffer(const Context& context, MemoryAccessFlags access, bool hostReachable, std::size_t size,
           void* hostMemory);

    /// The storage of an OpenGL buffer (clCreateFromGLBuffer).
    ///
    /// `context` must share with the buffer's OpenGL context; see ContextProperties, and
    /// CommandQueue::enqueueAcquireGLObjects() for its use.
    Buffer(const Context& context, MemoryAccessFlags access, OGL::Buffer& buffer);
};

} // namespace QOR::OCL
