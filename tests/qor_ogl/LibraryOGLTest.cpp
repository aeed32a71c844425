/*
 * Exercises the life cycle of the OpenGL library: it starts once, on top of a running core, and
 * has to be terminated before that core. The state is static and shared by the process, so each
 * test must leave both libraries terminated for the next one. Refusals are recognized by the text
 * of the failed condition.
 */
#include "qor/qor_ogl/LibraryOGL.h"

#include "qor/core/CoreLibrary.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/ContextOffscreen.h"
#include "support/Hooks.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace QOR::Test {
namespace {

using namespace OGL;

TEST(LibraryOGL, InitializationNeedsTheCoreAndHappensOnce)
{
    EXPECT_EQ(messageOf([] { Library::Initialize(); }), "Core::Library::IsInitialized()");
    EXPECT_FALSE(Library::IsInitialized());

    const Core::AutoInitializer core;
    Library::InitOptions options;
    options.setThrowOnNullContext(false);
    Library::Initialize(options);
    EXPECT_EQ(messageOf([] { Library::Initialize(); }), "!sIsInitialized_");
    // Unlike Initialize, this accepts a library that is already running, and it leaves the options
    // of the first start in place.
    Library::InitializeIfNecessary();
    EXPECT_FALSE(Library::sInitOptions_.throwOnNullContext());
    EXPECT_TRUE(Library::sInitOptions_.flushOnMakeCurrentMacOnly());

    Library::Terminate();
    EXPECT_EQ(messageOf(Library::Terminate), "sIsInitialized_");
}

TEST(LibraryOGL, ThreadsMayInitializeItAndTheCoreTogether)
{
    // No core is running here, so the threads race to start both libraries, and both must be
    // terminated by hand below, the core last.
    std::vector<std::future<void>> threads;
    for (int i = 0; i < 4; ++i)
        threads.push_back(std::async(std::launch::async, [] { Library::InitializeIfNecessary(); }));
    for (std::future<void>& thread : threads)
        thread.get();

    Library::Terminate();
    Core::Library::Terminate();
}

TEST(LibraryOGL, AHostThatHoldsTheLockInitializesItWithInitializeLocked)
{
    const Core::AutoInitializer core;
    {
        // The inner block ends the lock before Terminate is called.
        const SpinMutex::scoped_lock lock(Library::sMutex_);
        Library::InitializeLocked();
    }
    EXPECT_TRUE(Library::IsInitialized());
    Library::Terminate();
}

TEST(LibraryOGL, TerminationIsRefusedUnderAnInterceptorOrWithoutTheCore)
{
    Library::InitializeIfNecessary();
    {
        const WGLPassThrough stillPushed;
        EXPECT_THROW(Library::Terminate(), InternalException);
    }
    Core::Library::Terminate();
    EXPECT_EQ(messageOf(Library::Terminate), "QOR::Core::Library::IsInitialized()");
    // The refused termination changed nothing, so it can be repeated once a core is running again.
    EXPECT_TRUE(Library::IsInitialized());

    const Core::AutoInitializer core;
    Library::Terminate();
}

TEST(LibraryOGL, TerminationFreesTheChainsAndManagersEvenWithoutInitialization)
{
    const Hooks hooks;
    {
        const ContextOffscreen context;
        context.makeCurrent();
        QOR_GL_CALL(Flush);
    }
    // The context is already destroyed, so what is still allocated belongs to the chains and
    // managers that its use brought about.
    EXPECT_GT(hooks.liveBlocks(), 0u);
    // The call throws because nothing was initialized, yet it must have freed those blocks by
    // then.
    EXPECT_EQ(messageOf(Library::Terminate), "sIsInitialized_");
    EXPECT_EQ(hooks.liveBlocks(), 0u);
}

TEST(LibraryOGL, AutoInitializerTerminatesQuietlyUnlessReleased)
{
    const Core::AutoInitializer core;
    // The released temporary leaves the library running when it is destroyed at the end of this
    // line.
    AutoInitializer().release();
    EXPECT_TRUE(Library::IsInitialized());
    Library::Terminate();
    {
        // Its destructor finds the library already terminated and must not throw.
        const AutoInitializer terminatedByHand;
        Library::Terminate();
    }
    {
        const AutoInitializer scoped;
    }
    EXPECT_FALSE(Library::IsInitialized());
}

} // namespace
} // namespace QOR::Test
