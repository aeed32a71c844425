/*
 * Keeps one flag for the whole process that says whether the core is initialized. Changes are made
 * under a spin lock, which joins the test and the update into one step, while IsInitialized reads
 * the atomic alone. AutoInitializer ties the two calls to a scope.
 */
#include "qor/core/CoreLibrary.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/core/utility/SpinMutex.h"

namespace QOR::Core {

std::atomic<bool> Library::sInitialized_{false};
SpinMutex Library::sMutex_;

void Library::Initialize()
{
    const SpinMutex::scoped_lock lock(sMutex_);
    InitializeLocked();
}

void Library::InitializeIfNecessary()
{
    const SpinMutex::scoped_lock lock(sMutex_);
    if (!sInitialized_)
        InitializeLocked();
}

// Callers must already hold sMutex_.
void Library::InitializeLocked()
{
    QOR_ASSERT(!sInitialized_);
    sInitialized_ = true;
}

void Library::Terminate()
{
    const SpinMutex::scoped_lock lock(sMutex_);
    QOR_ASSERT(sInitialized_);
    sInitialized_ = false;
}

bool Library::IsInitialized()
{
    return sInitialized_;
}

AutoInitializer::AutoInitializer()
{
    Library::Initialize();
}

AutoInitializer::~AutoInitializer()
{
    // Terminate throws if the core was already terminated by hand, and an exception leaving a
    // destructor would end the program.
    if (terminates_)
        ignoreFailure(Library::Terminate);
}

void AutoInitializer::release()
{
    terminates_ = false;
}

} // namespace QOR::Core
