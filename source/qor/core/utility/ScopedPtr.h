#pragma once

#include "qor/core/memory/QORMemory.h"

#include <utility>

namespace QOR {

/// Sole owner of an object made with QOR_NEW, which it frees through the hooks.
template <typename T>
class ScopedPtr {
public:
    /// Takes the object over.
    explicit ScopedPtr(T* pointer = nullptr) : pointer_(pointer) {}
    ~ScopedPtr() { QOR_DELETE(pointer_); }

    ScopedPtr(const ScopedPtr&) = delete;
    ScopedPtr& operator=(const ScopedPtr&) = delete;

    /// The object, which stays owned; null if there is none.
    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    /// Frees the object and takes over another.
    void reset(T* pointer = nullptr) { QOR_DELETE(std::exchange(pointer_, pointer)); }

    /// Hands the object to the caller.
    T* release() { return std::exchange(pointer_, nullptr); }

private:
    T* pointer_;
};

} // namespace QOR
