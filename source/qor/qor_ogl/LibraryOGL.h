#pragma once

#include "qor/Export.h"
#include "qor/core/utility/SpinMutex.h"

#include <atomic>
#include <iosfwd>

namespace QOR::OGL {

/// Switches the OpenGL layer on and off.
///
/// A host initializes the core, then this layer; it makes contexts and objects, pops the interceptors that it
/// pushed, and terminates this layer before the core. The cycle may repeat. The functions may be called from
/// any thread, but no other thread may make OpenGL or WGL calls through the library meanwhile.
///
/// If the environment variable OPENGLREKORDER exists at initialization, every call through the two chains is
/// recorded until termination, into the files whose paths are its value with ".cpp" and ".bin" appended. See
/// OpenGLRekorder and docs/recording.md.
class QOR_API Library {
public:
    /// Options that the library keeps for the host; none of them changes what it does.
    class InitOptions {
    public:
        /// Both options are on by default.
        constexpr InitOptions() : throwOnNullContext_(true), flushOnMakeCurrentMacOnly_(true) {}

        /// @name The two options, which the host finds again in sInitOptions_
        /// @{
        bool throwOnNullContext() const { return throwOnNullContext_; }
        void setThrowOnNullContext(bool value) { throwOnNullContext_ = value; }
        bool flushOnMakeCurrentMacOnly() const { return flushOnMakeCurrentMacOnly_; }
        void setFlushOnMakeCurrentMacOnly(bool value) { flushOnMakeCurrentMacOnly_ = value; }
        /// @}

    private:
        bool throwOnNullContext_;
        bool flushOnMakeCurrentMacOnly_;
    };

    /// Switches the layer on, and with it the recording if the environment asks for one.
    /// @throws InternalException if the layer is already initialized, if the core is not, or if a recording
    ///         file cannot be opened. Initialization can then be tried again.
    static void Initialize(const InitOptions& options = InitOptions());
    static void initialize(const InitOptions& options = InitOptions()) { Initialize(options); }

    /// Does nothing if the layer is initialized. Otherwise initializes it, and first the core if need be.
    static void InitializeIfNecessary(const InitOptions& options = InitOptions());

    /// Initialize() for a caller that already holds sMutex_.
    static void InitializeLocked(const InitOptions& options = InitOptions());

    /// Completes a recording, and frees the terminals of both interception chains and all extension managers.
    ///
    /// Contexts that are still alive are no longer known to the library, and are good only for destruction.
    /// @throws InternalException if an interceptor is still pushed (one above a recorder is popped, and
    ///         termination can be tried again); or, after freeing everything, if this layer or the core is
    ///         not initialized, or if the recording could not be written in full.
    static void Terminate();
    static void terminate() { Terminate(); }

    /// Whether the layer is on. Answers without taking the lock.
    static bool IsInitialized();
    static bool isInitialized() { return IsInitialized(); }

    /// Serializes initialization and termination.
    static SpinMutex sMutex_;

    /// The options of the last successful initialization.
    static InitOptions sInitOptions_;

    /// The streams of the recording's ".cpp" and ".bin" files; null unless recording. The library owns them.
    static std::fstream* sSrcFile_;
    static std::fstream* sBinFile_;

private:
    static void StartRecording(const char* pathPrefix);
    /// False if the files are incomplete.
    static bool StopRecording();

    static std::atomic<bool> sIsInitialized_;
};

/// Keeps the OpenGL layer initialized for a scope.
class QOR_API AutoInitializer {
public:
    /// @throws InternalException if the layer is already initialized, or the core is not.
    explicit AutoInitializer(const Library::InitOptions& options = Library::InitOptions());
    /// Terminates the layer unless released; never throws.
    ~AutoInitializer();

    AutoInitializer(const AutoInitializer&) = delete;
    AutoInitializer& operator=(const AutoInitializer&) = delete;

    /// Leaves the layer initialized beyond this scope.
    void release();

private:
    bool terminates_ = true;
};

} // namespace QOR::OGL
