#pragma once

#include "qor/Export.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace QOR {

/// The kind of a block. It is freed with the type that it was allocated with.
enum MemoryType {
    MEMORY_TYPE_OBJECT = 0,
    MEMORY_TYPE_ARRAY = 1,
};

/// Gives a block aligned as by malloc, or null, or throws. `file` and `line` name the allocating statement.
using AllocationFunction = void* (*)(std::size_t size, MemoryType type, const char* file, int line);
/// Takes a block back and must not throw. `file` and `line` name the freeing statement.
using DeallocationFunction = void (*)(void* block, MemoryType type, const char* file, int line);
/// Tells whether a range of memory may be used.
using MemoryCheckFunction = bool (*)(const void* block, std::size_t size);
/// Answers an address for three texts.
using KUVGetAddressProc = void* (*)(const char*, const char*, const char*);

/// Has every object that the library creates itself allocated and freed by the host.
///
/// Call it once, before any other use of the library; the hooks stay for the life of the process.
/// Standard strings and containers keep to the standard allocator.
/// @throws InternalException if the core is initialized, hooks are installed, or just one function is null.
QOR_API void SetAllocationDeallocationFunction(AllocationFunction allocate, DeallocationFunction deallocate);

/// Stores a memory check for the host's use; the library never calls it.
/// @throws InternalException if the core is initialized or a check is installed.
QOR_API void SetMemoryCheckFunction(MemoryCheckFunction check);

/// Stores an address provider for the host's use, at any time; the library never calls it.
QOR_API void SetKUVGetAddressProc(KUVGetAddressProc provider);
/// The address provider stored last, or null.
QOR_API KUVGetAddressProc GetKUVGetAddressProc();

/// The next multiple of `boundary` at or above `value`.
/// @throws InternalException if the boundary is not positive.
QOR_API std::size_t IncrementToBoundaryPtr(std::size_t value, int boundary);
/// The same for a signed value, which may be negative. The result wraps beyond 32 bits.
QOR_API int IncrementToBoundary(int value, int boundary);

/// Whether at most one bit is set, so true for 0 as well.
QOR_API bool IsPowerOfTwo(unsigned int x);

/// Whether the address is a multiple of a positive alignment.
inline bool IsAligned(const void* address, int alignment)
{
    return reinterpret_cast<std::uintptr_t>(address) % static_cast<std::uintptr_t>(alignment) == 0;
}

} // namespace QOR

/// A block from the allocation hook, which may be null, or else from the ordinary allocator.
/// Make objects with QOR_NEW: a new-expression would construct at a null address.
QOR_API void* operator new(std::size_t size, QOR::MemoryType type, const char* file, int line);
/// Gives a block back to where the operator above took it from.
QOR_API void operator delete(void* block, QOR::MemoryType type, const char* file, int line) noexcept;

namespace QOR_private {

/// The operator above as a plain function: the compiler takes any `operator new` that may throw never to
/// give null, and drops a test of its result.
QOR_API void* allocate(std::size_t size, QOR::MemoryType type, const char* file, int line);

template <typename T, typename Construct>
T* newObject(const char* file, int line, Construct construct)
{
    static_assert(alignof(T) <= alignof(std::max_align_t), "The hooks know no extended alignment");
    void* block = allocate(sizeof(T), QOR::MEMORY_TYPE_OBJECT, file, line);
    if (!block)
        return nullptr;
    try {
        return construct(block);
    } catch (...) {
        ::operator delete(block, QOR::MEMORY_TYPE_OBJECT, file, line);
        throw;
    }
}

template <typename T>
void deleteObject(const T* object, const char* file, int line)
{
    if (!object)
        return;
    // A base need not stand at the start of the block.
    const void* block = object;
    if constexpr (std::is_polymorphic_v<T>)
        block = dynamic_cast<const void*>(object);
    object->~T();
    ::operator delete(const_cast<void*>(block), QOR::MEMORY_TYPE_OBJECT, file, line);
}

template <typename T>
T* requireAllocated(T* pointer)
{
    if (!pointer)
        throw std::bad_alloc();
    return pointer;
}

} // namespace QOR_private

/// Makes a `Type` from the arguments in a block from the hooks. Gives null when the hook does.
/// The constructor is called from the caller's scope, so it may be private.
#define QOR_NEW(Type, ...)                                                                                   \
    ::QOR_private::newObject<Type>(__FILE__, __LINE__,                                                       \
                                   [&](void* qorBlock) { return ::new (qorBlock) Type(__VA_ARGS__); })

/// QOR_NEW for an object that must be had: throws std::bad_alloc instead of giving null.
#define QOR_NEW_OR_THROW(Type, ...) ::QOR_private::requireAllocated(QOR_NEW(Type, __VA_ARGS__))

/// Destroys and frees an object made with QOR_NEW. Ignores null.
#define QOR_DELETE(pointer) ::QOR_private::deleteObject(pointer, __FILE__, __LINE__)
