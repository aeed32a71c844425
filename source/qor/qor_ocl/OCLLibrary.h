#pragma once

#include "qor/Export.h"
#include "qor/core/CoreLibrary.h"

#include <atomic>
#include <string>

namespace QOR::OCL {

/// Switches the OpenCL layer on and off.
///
/// The runtime is never linked: initialize() loads "OpenCL.dll" from the system directory (on Linux the ICD
/// loader), or from the directory last given to isOpenCLAvailable(). While the layer is off, every operation
/// that needs the runtime throws InternalException.
class QOR_API Library {
public:
    Library() = delete;

    /// Loads the runtime and resolves its entry points. Does not need the core library.
    ///
    /// A failure leaves nothing behind, so the call can be tried again.
    /// @throws InternalException if the layer is already initialized, or if the runtime cannot be loaded,
    /// lacks an OpenCL 1.0 entry point or has no platform.
    static void initialize();

    /// Unless the layer is initialized, initializes the core library if that needs it, and then the layer.
    static void initializeIfNecessary();

    /// Unloads the runtime and forgets the chosen directory. Destroy every OpenCL object first.
    /// @throws InternalException if the layer is not initialized.
    static void terminate();

    /// Whether the layer is on. Takes no lock.
    static bool isInitialized();

    /// Whether `directory` (empty for the system directory) holds a runtime with at least one platform.
    ///
    /// Whatever the answer, the next initialize() loads from that directory. The text is in the system's code
    /// page and may be relative. Never throws, and must not overlap with another thread's initialize().
    static bool isOpenCLAvailable(std::string directory);

    /// True from a successful initialize() to the next terminate().
    static std::atomic<bool> bInitialized_;

    /// Serializes initialize(), initializeIfNecessary() and terminate().
    static SpinMutex mutex_;

    /// The directory that initialize() loads from, as given to isOpenCLAvailable().
    static std::string libraryPath_;

private:
    static void initializeLocked();
};

/// Keeps the OpenCL layer initialized for a scope.
class QOR_API AutoInitializer {
public:
    /// Calls Library::initialize(), and lets its exceptions pass.
    AutoInitializer();

    /// Calls Library::terminate() unless released, and drops its exceptions.
    ~AutoInitializer();

    AutoInitializer(const AutoInitializer&) = delete;
    AutoInitializer& operator=(const AutoInitializer&) = delete;

    /// Leaves the layer initialized at the end of the scope.
    void release();

private:
    bool owns_ = true;
};

} // namespace QOR::OCL
