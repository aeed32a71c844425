#pragma once

#include "qor/Export.h"

namespace QOR {

/// TBB's one-byte spin lock, which backs off and then yields the processor.
///
/// Only the library's source files include TBB, so the lock lives in storage of its size here, and a host
/// needs no TBB headers to take it.
class QOR_API SpinMutex {
public:
    SpinMutex() noexcept;
    ~SpinMutex();
    SpinMutex(const SpinMutex&) = delete;
    SpinMutex& operator=(const SpinMutex&) = delete;

    /// Waits until the lock is free, and takes it. Not recursive.
    void lock() noexcept;
    /// Frees the lock, which the calling thread holds.
    void unlock() noexcept;

    /// Holds the lock for as long as it lives.
    class scoped_lock {
    public:
        explicit scoped_lock(SpinMutex& mutex) noexcept : mutex_(mutex) { mutex_.lock(); }
        ~scoped_lock() { mutex_.unlock(); }
        scoped_lock(const scoped_lock&) = delete;
        scoped_lock& operator=(const scoped_lock&) = delete;

    private:
        SpinMutex& mutex_;
    };

private:
    unsigned char storage_[1];
};

} // namespace QOR
