/*
 * Switches the OpenGL layer on and off under one spin lock, with an atomic flag that can be read
 * without it. Initialization starts a requested recording before it stores the options and sets
 * the flag, so a recording that cannot start leaves the layer off. Termination ends the recording,
 * frees both interception chains and the extension managers, and only then checks and clears the
 * flag.
 */
#include "qor/qor_ogl/LibraryOGL.h"

#include "qor/core/CoreLibrary.h"
#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/core/utility/SpinMutex.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

#include <cstdlib>
#include <utility>

namespace QOR::OGL {
namespace {

/// Outlives a termination that stops early, so that the next one reports it.
bool gIsRecordingIncomplete = false;

} // namespace

SpinMutex Library::sMutex_;
Library::InitOptions Library::sInitOptions_;
std::atomic<bool> Library::sIsInitialized_{false};

void Library::Initialize(const InitOptions& options)
{
    const SpinMutex::scoped_lock lock(sMutex_);
    InitializeLocked(options);
}

void Library::InitializeIfNecessary(const InitOptions& options)
{
    const SpinMutex::scoped_lock lock(sMutex_);
    // Tested under the lock, so a caller that waited for another's initialization finds the layer
    // on and returns.
    if (sIsInitialized_)
        return;
    Core::Library::InitializeIfNecessary();
    InitializeLocked(options);
}

void Library::InitializeLocked(const InitOptions& options)
{
    QOR_ASSERT(!sIsInitialized_);
    QOR_ASSERT(Core::Library::IsInitialized());

    if (const char* pathPrefix = std::getenv("OPENGLREKORDER"))
        StartRecording(pathPrefix);
    sInitOptions_ = options;
    sIsInitialized_ = true;
}

void Library::Terminate()
{
    const SpinMutex::scoped_lock lock(sMutex_);

    // If StopRecording() throws because a foreign interceptor is on top, sSrcFile_ is still set,
    // and the next call resumes here.
    if (sSrcFile_)
        gIsRecordingIncomplete = !StopRecording();

    // Contexts can be made before initialization, so there may be something to free even then.
    WGLInterceptor::Destroy();
    OpenGLInterceptor::Destroy();
    ExtensionManager::Terminate();

    QOR_ASSERT(sIsInitialized_);
    QOR_ASSERT(QOR::Core::Library::IsInitialized());
    sIsInitialized_ = false;

    // Thrown last, when everything is freed; the exchange resets the mark for the next cycle.
    if (std::exchange(gIsRecordingIncomplete, false))
        QOR_THROW_MSG("The recording files could not be written in full.");
}

bool Library::IsInitialized()
{
    return sIsInitialized_;
}

AutoInitializer::AutoInitializer(const Library::InitOptions& options)
{
    Library::Initialize(options);
}

AutoInitializer::~AutoInitializer()
{
    if (terminates_)
        ignoreFailure(Library::Terminate);
}

void AutoInitializer::release()
{
    terminates_ = false;
}

} // namespace QOR::OGL
