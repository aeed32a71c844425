#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"

#include <cstddef>

namespace QOR::OCL {

/// An OpenCL memory object. Buffer and Image add no state, so copying one into a Memory loses nothing.
class QOR_API Memory : public OpenCLObjectWrapper<cl_mem> {
public:
    /// What kernels may do with the object. The values are not OpenCL's, and cannot be combined.
    enum MemoryAccessFlags : int {
        MEMORY_ACCESS_FLAGS_READ_ONLY,
        MEMORY_ACCESS_FLAGS_WRITE_ONLY,
        MEMORY_ACCESS_FLAGS_READ_WRITE,
    };

    /// The queries of getInfo(), each with the type of its value.
    enum MemoryInfo : int {
        MEMORY_INFO_TYPE,            ///< cl_mem_object_type
        MEMORY_INFO_FLAGS,           ///< cl_mem_flags
        MEMORY_INFO_SIZE,            ///< size_t
        MEMORY_INFO_HOST_PTR,        ///< void*
        MEMORY_INFO_MAP_COUNT,       ///< cl_uint
        MEMORY_INFO_REFERENCE_COUNT, ///< cl_uint
        MEMORY_INFO_CONTEXT,         ///< cl_context
    };

    /// The answers of memType().
    enum MemoryObjectType : int {
        MEMORY_OBJECT_TYPE_BUFFER,
        MEMORY_OBJECT_TYPE_IMAGE2D,
        MEMORY_OBJECT_TYPE_IMAGE3D,
        MEMORY_OBJECT_TYPE_OTHER,
    };

    /// Holds no object.
    Memory() = default;

    /// Reads a property into the `size` bytes at `value`, and its true size into `sizeReturned`
    /// (clGetMemObjectInfo). Either pointer may be null.
    void getInfo(MemoryInfo info, std::size_t size, void* value, std::size_t* sizeReturned) const;

    /// Whether this is a buffer or an image.
    MemoryObjectType memType() const;

protected:
    /// @name OpenCL's constant for an enumerator, or 0 if it has none
    /// @{
    static cl_mem_flags accessFlags(MemoryAccessFlags access);
    static cl_mem_info memoryInfo(MemoryInfo info);
    static cl_mem_object_type memoryObjectType(MemoryObjectType type);
    /// @}

    /// The flags of an object whose storage the runtime allocates.
    static cl_mem_flags allocationFlags(MemoryAccessFlags access, bool hostReachable);
};

} // namespace QOR::OCL
