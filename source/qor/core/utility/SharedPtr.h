#pragma once

#include "qor/core/memory/QORMemory.h"
#include "qor/core/memory/QORMemoryPrivate.h"

namespace QOR {

/// Deleter for a smart pointer to an object made with QOR_NEW.
template <typename T>
struct QORDeleter {
    void operator()(T* object) const { QOR_DELETE(object); }
};

/// Deleter for a smart pointer to an object that it does not own.
struct NullDeleter {
    void operator()(const void*) const {}
};

/// Deleter for a block from QOR_private::NewAlignedMemory with MEMORY_TYPE_ARRAY. Ignores null.
struct QORImageAlignedDeleter {
    void operator()(void* block) const { QOR_private::DeleteAlignedMemory(MEMORY_TYPE_ARRAY, block); }
};

} // namespace QOR
