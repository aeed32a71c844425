/*
 * Exercises the manager's two questions about linear filtering of float textures, one for 32-bit
 * and one for 16-bit formats, which are answered by drawing. Decorators on the interceptor chain
 * record the calls that the drawing makes, or spoil one of them. The cases then check the answer,
 * the number of calls, and that the caller's context and state come back as they were.
 */
#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor_ogl/ogl/ObjectSupport.h"
#include "support/ExtensionManagerAccess.h"
#include "support/WGLPassThrough.h"

namespace QOR::Test {
namespace {

using namespace OGL;

class FilteringProbe : public ContextFixture {
protected:
    // Wine lists the extension that the probe waits for. Linux does not, but can draw the picture all the
    // same.
    FilteringProbe() { ExtensionManagerAccess::SetSupported(WGL_ARB_RENDER_TEXTURE, true); }

    ExtensionManager& manager = *ExtensionManager::Instance();
};

TEST_F(FilteringProbe, DrawsOnceForEachFormatAndLeavesTheCallersContextAlone)
{
    const Texture2D texture(Texture::INTERNAL_FORMAT_RGBA8, 1, 1, false, nullptr);
    bind(texture);
    const auto before = borrowedState();
    const PassThrough chain;
    // The second round must add no calls, so the four uploads expected below also show that both
    // answers are remembered.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(manager.supportsFloatFiltering());
        EXPECT_TRUE(manager.supportsHalfFiltering());
    }

    std::vector<Word> formats;
    for (const Call& call : chain.calls) {
        if (call.name == "glTexImage2D")
            formats.push_back(call.arguments[2]);
    }
    // Argument 2 of glTexImage2D is the internal format. Each question uploads two textures, the
    // float one first and an RGBA8 one after it.
    EXPECT_EQ(formats, (std::vector<Word>{GL_RGBA32F, GL_RGBA8, GL_RGBA16F, GL_RGBA8}));
    EXPECT_EQ(Context::CurrentContext(), context.renderContext());
    EXPECT_EQ(borrowedState(), before);
}

TEST_F(FilteringProbe, SeesThroughADriverThatFallsBackToNearest)
{
    PassThrough chain;
    chain.answers = [](const Call& call) {
        // Zero answers the call in the driver's place, so GL_LINEAR is never set; an empty
        // optional lets the call through.
        const bool dropped = call.name == "glTexParameteri" && call.arguments[2] == GL_LINEAR;
        return dropped ? std::optional<Word>(0) : std::nullopt;
    };
    EXPECT_FALSE(manager.supportsFloatFiltering());
    EXPECT_EQ(chain.count("glGetTexImage"), 1);
}

TEST_F(FilteringProbe, AFailureIsFalseForGoodAndLeavesNothingBehind)
{
    PassThrough chain;
    const WGLPassThrough wglChain;
    chain.failOnce("glGetTexImage");
    EXPECT_FALSE(manager.supportsFloatFiltering());
    EXPECT_FALSE(manager.supportsFloatFiltering());
    // The read fails when both textures and the framebuffer exist. Two deletions after two
    // questions mean that the second question drew nothing.
    EXPECT_EQ(chain.count("glDeleteTextures"), 2);
    EXPECT_EQ(chain.count("glDeleteFramebuffersEXT"), 1);
    EXPECT_EQ(wglChain.count("DeleteContext"), 1);
    EXPECT_EQ(Context::CurrentContext(), context.renderContext());
}

TEST_F(FilteringProbe, AFailureBetweenBeginAndEndLeavesErrorsChecked)
{
    PassThrough chain;
    chain.failOnce("glVertex2f");
    EXPECT_FALSE(manager.supportsFloatFiltering());
    // Errors are not read inside a glBegin bracket. If the failed drawing left its bracket open,
    // this bad width would go unreported.
    EXPECT_THROW(QOR_GL_CALL(LineWidth, -1), ExceptionOGL);
}

TEST_F(FilteringProbe, DoesNotRunWithoutTheExtensionsThatItWaitsFor)
{
    const PassThrough chain;
    ExtensionManagerAccess::SetSupported(GL_EXT_GPU_SHADER4, false);
    EXPECT_FALSE(manager.supportsHalfFiltering());
    ExtensionManagerAccess::SetSupported(WGL_ARB_RENDER_TEXTURE, false);
    EXPECT_FALSE(manager.supportsFloatFiltering());
    EXPECT_TRUE(chain.calls.empty());
}

} // namespace
} // namespace QOR::Test
