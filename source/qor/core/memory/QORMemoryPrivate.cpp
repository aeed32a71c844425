#include "qor/core/memory/QORMemoryPrivate.h"

#include "qor/core/exceptions/Assert.h"

#include <cstring>
#include <limits>

namespace QOR_private {
namespace {

// The raw block's address is kept directly below the aligned one, where it may itself be unaligned.
constexpr std::size_t kHeaderSize = sizeof(void*);

QOR::MemoryType arrayOrObject(QOR::MemoryType type)
{
    return type == QOR::MEMORY_TYPE_ARRAY ? type : QOR::MEMORY_TYPE_OBJECT;
}

} // namespace

QOR::AllocationFunction gAllocationFunction = nullptr;
QOR::DeallocationFunction gDeallocationFunction = nullptr;
QOR::MemoryCheckFunction gMemoryCheckFunction = nullptr;
void* (*gExecutableAllocationFunction)(std::size_t, const char*, int) = nullptr;
void (*gExecutableDeallocationFunction)(void*, const char*, int) = nullptr;

void* NewAlignedMemory(QOR::MemoryType type, std::size_t size, int alignment)
{
    QOR_ASSERT(alignment > 0);
    const std::size_t overhead = kHeaderSize + static_cast<std::size_t>(alignment);
    if (size > std::numeric_limits<std::size_t>::max() - overhead)
        throw std::bad_alloc();

    void* raw = requireAllocated(allocate(size + overhead, arrayOrObject(type), __FILE__, __LINE__));
    const auto address = reinterpret_cast<std::size_t>(raw);
    const std::size_t offset = QOR::IncrementToBoundaryPtr(address + kHeaderSize, alignment) - address;
    char* resultP = static_cast<char*>(raw) + offset;
    std::memcpy(resultP - kHeaderSize, &raw, kHeaderSize);
    QOR_ASSERT(QOR::IsAligned(resultP, alignment));
    return resultP;
}

void DeleteAlignedMemory(QOR::MemoryType type, void* block)
{
    if (!block)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<char*>(block) - kHeaderSize, kHeaderSize);
    ::operator delete(raw, arrayOrObject(type), __FILE__, __LINE__);
}

bool CheckMemoryLegal(const void*, std::size_t)
{
    return true;
}

} // namespace QOR_private
