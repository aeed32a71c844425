/*
 * Covers how managers are found, built, shared and freed. A lookup goes from a context handle, a
 * context object or a display device to the one manager for that device's identity, and builds it
 * on first use with a temporary context. Handles have to be registered to be known; an unknown or
 * null one gets a shared manager that supports nothing. The registry belongs to the process, so
 * several tests empty it before they end.
 */
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/FunctionTable.h"
#include "qor/qor_ogl/extensionator/OpenGLErrorChecker.h"
#include "support/ContextFixture.h"
#include "support/Hooks.h"
#include "support/PassThrough.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

namespace QOR::Test {
namespace {

using namespace OGL;

/// The real display under another identity, which fills the record's field to its last byte.
DISPLAY_DEVICEA otherDevice()
{
    DISPLAY_DEVICEA device = Context::PrimaryDisplayDevice();
    // No terminating null remains, so code that copies or compares the field must stop at its
    // size.
    std::fill(std::begin(device.DeviceID), std::end(device.DeviceID), 'x');
    return device;
}

// The typed null picks the overload for render contexts.
ExtensionManager* nullManager()
{
    return ExtensionManager::Instance(HGLRC{});
}

using Registry = ContextFixture;

TEST_F(Registry, KeepsOneManagerForEachDeviceIdentity)
{
    ExtensionManager* manager = ExtensionManager::Instance();
    EXPECT_NE(manager, nullManager());
    EXPECT_EQ(ExtensionManager::Instance(&context), manager);

    const ContextOffscreen neighbour;
    EXPECT_EQ(ExtensionManager::Instance(neighbour.renderContext()), manager);

    DISPLAY_DEVICEA device = otherDevice();
    const ContextOffscreen stranger(device);
    // The key is changed after the context was made, and the lookup below still finds the same
    // manager: the key is no part of the identity.
    device.DeviceKey[0] = '?';
    stranger.makeCurrent();
    EXPECT_NE(ExtensionManager::Instance(), manager);
    EXPECT_EQ(ExtensionManager::Instance(), ExtensionManager::Instance(device));
}

TEST_F(Registry, KnowsAHandleOnlyWhileItIsRegistered)
{
    ExtensionManager* manager = ExtensionManager::Instance();
    // The context is registered already. Registering it twice counts once, so a single removal is
    // enough to forget it.
    ExtensionManager::RegisterContext(context);
    ExtensionManager::UnRegisterContext(context);

    // The context object still leads to its device, while the bare handle of the current context
    // no longer does.
    EXPECT_EQ(ExtensionManager::Instance(&context), manager);
    EXPECT_EQ(ExtensionManager::Instance(), nullManager());
    EXPECT_EQ(messageOf([&] { ExtensionManager::UnRegisterContext(context); }), "bFound");

    // Restores the registration with which the test began.
    ExtensionManager::RegisterContext(context);
    EXPECT_EQ(ExtensionManager::Instance(), manager);
}

TEST_F(Registry, AnswersUnknownHandlesWithAManagerThatSupportsNothing)
{
    const Context* noContext = nullptr;
    EXPECT_EQ(ExtensionManager::Instance(noContext), nullManager());
    EXPECT_TRUE(nullManager()->supportedExtensions().empty());
    EXPECT_FALSE(nullManager()->supportsNonPowerOfTwoTextures());
    EXPECT_FALSE(nullManager()->initialize(GL_VERSION_2_0));
    EXPECT_EQ(nullManager()->table()[Slot::kCreateProgram], nullptr);

    Library::Terminate();
    const char* message = "OGL Library must be initialized to use Instance()";
    EXPECT_EQ(messageOf([&] { ExtensionManager::Instance(noContext); }), message);
    EXPECT_EQ(messageOf([] { ExtensionManager::Instance(); }), message);
    // The fixture expects a running library when it is taken down.
    Library::Initialize();
}

TEST_F(Registry, SurvivesEachFailedAllocationAndIsEmptiedByTerminate)
{
    // The plus turns the lambda into a plain function pointer, so that both entries have the same
    // type.
    for (const auto lookUp : {nullManager, +[] { return ExtensionManager::Instance(otherDevice()); }}) {
        Hooks hooks;
        // The loop has no limit of its own: it ends with the first lookup in which no allocation
        // fails. Each failure before that must free everything and make the caller's context
        // current again.
        for (int successes = 0;; ++successes) {
            hooks.failAfter(successes);
            try {
                EXPECT_NE(lookUp(), nullptr);
                // Fewer than two successes would mean that the failures never reached the manager
                // or its table.
                EXPECT_GE(successes, 2) << "a manager and its table";
                break;
            } catch (const std::bad_alloc&) {
                EXPECT_EQ(hooks.liveBlocks(), 0u);
                EXPECT_EQ(wglGetCurrentContext(), context.renderContext());
            }
        }
        EXPECT_EQ(hooks.liveBlocks(), 2u);
        ExtensionManager::Terminate();
        EXPECT_EQ(hooks.liveBlocks(), 0u);
    }
    // Terminate has dropped the registered handles as well, so even the current context is unknown
    // now.
    EXPECT_EQ(ExtensionManager::Instance(), nullManager());
}

TEST_F(Registry, BuildsAManagerWithoutDisturbingTheCurrentContext)
{
    WGLPassThrough wgl;
    wgl.failOnce("MakeCurrent", 1);
    // The failure strikes while the manager is being built, and both the render context and the
    // device context must be as before.
    EXPECT_THROW(ExtensionManager::Instance(otherDevice()), InternalException);
    EXPECT_EQ(wglGetCurrentContext(), context.renderContext());
    EXPECT_EQ(wglGetCurrentDC(), context.deviceContext());

    // With no context current at the start, none may be left current at the end.
    releaseOGLContext();
    EXPECT_TRUE(ExtensionManager::Instance(otherDevice())->isSupported(GL_VERSION_2_0));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // The failed build and the successful one each delete their temporary context.
    EXPECT_EQ(wgl.count("DeleteContext"), 2);
}

TEST_F(Registry, DropsAManagerThatAnotherHasOvertaken)
{
    const Hooks hooks;
    WGLPassThrough wgl;
    ExtensionManager* winner = nullptr;
    bool started = false;
    // A second lookup runs from start to end while the first is still building, as another thread's might.
    wgl.fails = [&](const WGLPassThrough::Call&) {
        // exchange returns the old value, so only the first WGL call starts the inner lookup; the
        // calls made by that lookup see true and pass. Returning false lets every call succeed.
        if (!std::exchange(started, true))
            winner = ExtensionManager::Instance(otherDevice());
        return false;
    };

    ExtensionManager* manager = ExtensionManager::Instance(otherDevice());
    EXPECT_EQ(manager, winner);
    // One manager and its table remain; those of the outer lookup, which finished second, were
    // freed.
    EXPECT_EQ(hooks.liveBlocks(), 2u);
    ExtensionManager::Terminate();
}

TEST_F(Registry, AnyManagerPushesAndPopsOnTheChainsOfTheProcess)
{
    ExtensionManager& manager = *ExtensionManager::Instance();
    PassThrough gl(nullptr);
    // Without a chain, the next push has to build one, and the error checker must be at its
    // bottom.
    OpenGLInterceptor::Destroy();
    manager.addInterceptor(&gl);
    EXPECT_NE(dynamic_cast<OpenGLErrorChecker*>(gl.interceptor()), nullptr);
    EXPECT_EQ(nullManager()->popInterceptor(), &gl);
    EXPECT_EQ(manager.popInterceptor(), nullptr);

    WGLPassThrough wgl;
    // The interceptor has been on the chain since its construction.
    EXPECT_EQ(manager.popWGLInterceptor(), &wgl);
    EXPECT_EQ(manager.popWGLInterceptor(), nullptr);
    // Puts it back, where its constructor had left it.
    nullManager()->addWGLInterceptor(&wgl);
    EXPECT_EQ(WGLInterceptor::Instance(), &wgl);
}

} // namespace
} // namespace QOR::Test
