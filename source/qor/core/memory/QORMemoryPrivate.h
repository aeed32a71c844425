#pragma once

#include "qor/Export.h"
#include "qor/core/memory/QORMemory.h"

#include <cstddef>

namespace QOR_private {

/// The hooks that the setters of QORMemory.h store; null until then.
extern QOR_API QOR::AllocationFunction gAllocationFunction;
extern QOR_API QOR::DeallocationFunction gDeallocationFunction;
extern QOR_API QOR::MemoryCheckFunction gMemoryCheckFunction;

/// Hooks for executable memory. They are the host's alone: the library neither sets nor reads them.
extern QOR_API void* (*gExecutableAllocationFunction)(std::size_t size, const char* file, int line);
extern QOR_API void (*gExecutableDeallocationFunction)(void* block, const char* file, int line);

/// `size` bytes from the hooks at a multiple of `alignment`, which need not be a power of two.
/// @throws InternalException if the alignment is not positive.
/// @throws std::bad_alloc if the size is too large or the hook gives null.
QOR_API void* NewAlignedMemory(QOR::MemoryType type, std::size_t size, int alignment);

/// Frees a block that NewAlignedMemory made with the same type. Ignores null.
QOR_API void DeleteAlignedMemory(QOR::MemoryType type, void* block);

/// Always true; it does not consult gMemoryCheckFunction.
QOR_API bool CheckMemoryLegal(const void* block, std::size_t size);

} // namespace QOR_private
