// Runs with Mesa told, through its environment variables, to pose as an old driver.

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "support/ContextFixture.h"
#include "support/PassThrough.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

namespace QOR::Test {
namespace {

using namespace OGL;

using OldDriver = LibraryFixture;

TEST_F(OldDriver, OffersOnlyItsVersionAndTheExtensionsOfItsSingleText)
{
    const PassThrough chain;
    const ContextOffscreen context;
    context.makeCurrent();
    ExtensionManager& manager = *ExtensionManager::Instance();
    EXPECT_TRUE(chain.calls.empty());

    EXPECT_EQ(manager.majorVersion(), 2u);
    EXPECT_EQ(manager.minorVersion(), 1u);
    EXPECT_EQ(manager.glslMajorVersion(), 1u);
    EXPECT_EQ(manager.glslMinorVersion(), 20u);
    EXPECT_TRUE(manager.isSupported(GL_VERSION_2_1));
    EXPECT_FALSE(manager.isSupported(GL_VERSION_3_0));
    EXPECT_TRUE(manager.isSupported(GL_ARB_SYNC));
    EXPECT_THAT(messageOf([] { QOR_GL_CALL(Enablei, GL_BLEND, 0); }), testing::HasSubstr("glEnablei"));

    // This vendor is not taken at its word that OpenGL 2.0 brings textures of any size.
    EXPECT_EQ(manager.vendor(), ExtensionManager::VENDOR_NVIDIA);
    EXPECT_FALSE(manager.supportsNonPowerOfTwoTextures());
}

} // namespace
} // namespace QOR::Test
