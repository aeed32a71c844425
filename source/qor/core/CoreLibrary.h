#pragma once

#include "qor/Export.h"
#include "qor/core/utility/SpinMutex.h"

#include <atomic>

namespace QOR::Core {

/// Whether the host has initialized the core.
///
/// A host installs its allocation hooks, initializes the core and then the OpenGL or OpenCL library,
/// and terminates them in the reverse order. The cycle may repeat. All functions are thread-safe.
class QOR_API Library {
public:
    /// @throws InternalException if the core is already initialized.
    static void Initialize();
    static void initialize() { Initialize(); }

    /// Initializes the core unless it already is.
    static void InitializeIfNecessary();

    /// Leaves the hooks installed, and the OpenGL and OpenCL libraries as they are.
    /// @throws InternalException if the core is not initialized.
    static void Terminate();
    static void terminate() { Terminate(); }

    /// Answers without taking the lock.
    static bool IsInitialized();
    static bool isInitialized() { return IsInitialized(); }

private:
    static void InitializeLocked();

    static std::atomic<bool> sInitialized_;
    static SpinMutex sMutex_;
};

/// Keeps the core initialized for a scope.
class QOR_API AutoInitializer {
public:
    /// @throws InternalException if the core is already initialized.
    AutoInitializer();
    /// Terminates the core unless released; never throws.
    ~AutoInitializer();

    AutoInitializer(const AutoInitializer&) = delete;
    AutoInitializer& operator=(const AutoInitializer&) = delete;

    /// Leaves the core initialized beyond this scope.
    void release();

private:
    bool terminates_ = true;
};

} // namespace QOR::Core
