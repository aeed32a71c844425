#include "qor/core/memory/QORMemory.h"

#include "qor/core/CoreLibrary.h"
#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemoryPrivate.h"

namespace QOR {
namespace {

KUVGetAddressProc gKUVGetAddressProc = nullptr;

} // namespace

void SetAllocationDeallocationFunction(AllocationFunction allocate, DeallocationFunction deallocate)
{
    QOR_ASSERT(!Core::Library::IsInitialized());
    QOR_ASSERT(QOR_private::gAllocationFunction == NULL);
    QOR_ASSERT(QOR_private::gDeallocationFunction == NULL);
    // Half a pair would hand one allocator's blocks to the other.
    QOR_ASSERT((allocate == NULL) == (deallocate == NULL));
    QOR_private::gAllocationFunction = allocate;
    QOR_private::gDeallocationFunction = deallocate;
}

void SetMemoryCheckFunction(MemoryCheckFunction check)
{
    QOR_ASSERT(!Core::Library::IsInitialized());
    QOR_ASSERT(QOR_private::gMemoryCheckFunction == NULL);
    QOR_private::gMemoryCheckFunction = check;
}

void SetKUVGetAddressProc(KUVGetAddressProc provider)
{
    gKUVGetAddressProc = provider;
}

KUVGetAddressProc GetKUVGetAddressProc()
{
    return gKUVGetAddressProc;
}

std::size_t IncrementToBoundaryPtr(std::size_t value, int boundary)
{
    QOR_ASSERT(boundary > 0);
    const auto step = static_cast<std::size_t>(boundary);
    return value + (step - value % step) % step;
}

int IncrementToBoundary(int value, int boundary)
{
    QOR_ASSERT(boundary > 0);
    // Division truncates towards zero, which for a negative value is already upwards.
    const int remainder = value % boundary;
    const std::int64_t truncated = value - remainder;
    return static_cast<int>(remainder > 0 ? truncated + boundary : truncated);
}

bool IsPowerOfTwo(unsigned int x)
{
    return (x & (x - 1)) == 0;
}

} // namespace QOR

void* QOR_private::allocate(std::size_t size, QOR::MemoryType type, const char* file, int line)
{
    if (gAllocationFunction)
        return gAllocationFunction(size, type, file, line);
    return type == QOR::MEMORY_TYPE_ARRAY ? ::operator new[](size) : ::operator new(size);
}

void* operator new(std::size_t size, QOR::MemoryType type, const char* file, int line)
{
    return QOR_private::allocate(size, type, file, line);
}

void operator delete(void* block, QOR::MemoryType type, const char* file, int line) noexcept
{
    if (QOR_private::gDeallocationFunction)
        QOR_private::gDeallocationFunction(block, type, file, line);
    else if (type == QOR::MEMORY_TYPE_ARRAY)
        ::operator delete[](block);
    else
        ::operator delete(block);
}
