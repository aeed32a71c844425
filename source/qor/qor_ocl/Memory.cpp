#include "qor/qor_ocl/Memory.h"

#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/ConstantTable.h"

namespace QOR::OCL {
namespace {

constexpr cl_mem_flags kAccessFlags[] = {CL_MEM_READ_ONLY, CL_MEM_WRITE_ONLY, CL_MEM_READ_WRITE};
constexpr cl_mem_info kQueries[] = {CL_MEM_TYPE,      CL_MEM_FLAGS,           CL_MEM_SIZE,   CL_MEM_HOST_PTR,
                                    CL_MEM_MAP_COUNT, CL_MEM_REFERENCE_COUNT, CL_MEM_CONTEXT};
constexpr cl_mem_object_type kObjectTypes[] = {CL_MEM_OBJECT_BUFFER, CL_MEM_OBJECT_IMAGE2D,
                                               CL_MEM_OBJECT_IMAGE3D};

} // namespace

void Memory::getInfo(MemoryInfo info, std::size_t size, void* value, std::size_t* sizeReturned) const
{
    QOR_OCL_CHECK(internal::runtime().clGetMemObjectInfo(id(), memoryInfo(info), size, value, sizeReturned));
}

Memory::MemoryObjectType Memory::memType() const
{
    cl_mem_object_type type = 0;
    std::size_t size = 0;
    getInfo(MEMORY_INFO_TYPE, sizeof(type), &type, &size);
    return internal::enumeratorOf<MemoryObjectType>(kObjectTypes, type).value_or(MEMORY_OBJECT_TYPE_OTHER);
}

cl_mem_flags Memory::accessFlags(MemoryAccessFlags access)
{
    return internal::constantOf(kAccessFlags, access).value_or(0);
}

cl_mem_info Memory::memoryInfo(MemoryInfo info)
{
    return internal::constantOf(kQueries, info).value_or(0);
}

cl_mem_object_type Memory::memoryObjectType(MemoryObjectType type)
{
    return internal::constantOf(kObjectTypes, type).value_or(0);
}

cl_mem_flags Memory::allocationFlags(MemoryAccessFlags access, bool hostReachable)
{
    return accessFlags(access) | (hostReachable ? CL_MEM_ALLOC_HOST_PTR : 0);
}

} // namespace QOR::OCL
