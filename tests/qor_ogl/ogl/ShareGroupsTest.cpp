/*
 * Checks whether contexts know that they share objects, and compares the answer with what the
 * driver itself does. Contexts come from three sides: created by the library, created natively and
 * wrapped, or left unknown to it. The answer depends on which context is current, so tests switch
 * contexts before asking. The last two tests watch the display list used as a probe for sharing,
 * which must leave behind neither lists nor errors.
 */
#include "qor/ogl.h"
#include "support/ContextFixture.h"
#include "support/NativeContext.h"
#include "support/Throws.h"

#include <optional>

namespace QOR::Test {
namespace {

using namespace OGL;

using ShareGroups = ContextFixture;

GLuint makeTexture()
{
    GLuint texture = 0;
    QOR_GL_CALL(GenTextures, 1, &texture);
    // A generated name becomes a texture when it is first bound; until then IsTexture would deny
    // it.
    QOR_GL_CALL(BindTexture, GL_TEXTURE_2D, texture);
    return texture;
}

TEST_F(ShareGroups, TheAnswerAgreesWithWhatTheDriverShares)
{
    const HostWindow window;
    const NativeContext sharingNative;
    const NativeContext separateNative;
    // Sharing is set up before the texture exists and before the handle is wrapped, so the wrapper
    // has to discover it.
    ASSERT_TRUE(wglShareLists(context.renderContext(), sharingNative.handle));
    const GLuint texture = makeTexture();

    const ContextOffscreen separate;
    const ContextOffscreen sharing(&context);
    const ContextWindowed sharingAtOneRemove(window.handle(), BufferFormat::PREDEFINED_FORMAT_RGBA8,
                                             Context::BUFFERING_DOUBLE, Context::MULTISAMPLING_NONE,
                                             &sharing);
    const ContextWrapped separateWrapped(separateNative.dc, separateNative.handle, nullptr);
    const ContextWrapped sharingWrapped(sharingNative.dc, sharingNative.handle, nullptr);
    // Wraps the context that is current, which is still the fixture's own although several others
    // were created above.
    const ContextWrapped itself;
    EXPECT_EQ(Context::CurrentContext(), context.renderContext());

    // Asks in both directions, since sharing is mutual, and then lets the driver say whether the
    // fixture's texture is visible from the other context.
    const auto expectSharing = [&](const Context& other, bool shares, const char* which) {
        context.makeCurrent();
        EXPECT_EQ(other.isSharingWithCurrentContext(), shares) << which;
        other.makeCurrent();
        EXPECT_EQ(context.isSharingWithCurrentContext(), shares) << which;
        EXPECT_EQ(QOR_GL_CALL(IsTexture, texture) == GL_TRUE, shares) << which;
    };
    expectSharing(separate, false, "separate");
    expectSharing(sharing, true, "sharing");
    expectSharing(sharingAtOneRemove, true, "windowed");
    expectSharing(separateWrapped, false, "separate wrapped");
    expectSharing(sharingWrapped, true, "sharing wrapped");
    expectSharing(itself, true, "wrapped itself");
}

TEST_F(ShareGroups, AGroupOutlivesItsFounderAndTheGroupsBeforeIt)
{
    std::optional<ContextOffscreen> earlier(std::in_place);
    std::optional<ContextOffscreen> founder(std::in_place);
    const ContextOffscreen member(&*founder);
    // Dropping an earlier group and then the founder leaves the member alone in its group, which
    // must still be found when the latecomer joins through it.
    earlier.reset();
    founder.reset();

    const ContextOffscreen latecomer(&member);
    EXPECT_FALSE(latecomer.isSharingWithCurrentContext());
    member.makeCurrent();
    EXPECT_TRUE(latecomer.isSharingWithCurrentContext());
}

TEST_F(ShareGroups, NothingSharesWithNoContextAndAnUnknownOneIsAnError)
{
    releaseOGLContext();
    EXPECT_FALSE(context.isSharingWithCurrentContext());

    // Made current behind the library's back and not wrapped, so there is no group to look up.
    // That is an error, whereas having no current context simply means no sharing.
    const NativeContext unknown;
    ASSERT_TRUE(unknown.makeCurrent());
    EXPECT_EQ(messageOf([&] { context.isSharingWithCurrentContext(); }), "indexQuery < LARGE_INDEX-1");
}

TEST_F(ShareGroups, TheProbeLeavesNoListAndIsNotFooledByOneOfTheSameName)
{
    // A new context hands out small names first.
    constexpr GLsizei kFirstNames = 8;

    for (const bool hasLists : {false, true}) {
        const NativeContext native;
        ASSERT_TRUE(native.makeCurrent());
        // The lists occupy names that a probe in the fixture's context is likely to get as well,
        // so finding a list by name alone would wrongly suggest sharing. Without lists, own is 0,
        // which is never a list.
        const GLuint own = hasLists ? glGenLists(kFirstNames) : 0;
        const ContextWrapped wrapped(native.dc, native.handle, native.window.handle());
        EXPECT_EQ(glIsList(own) == GL_TRUE, hasLists);

        context.makeCurrent();
        EXPECT_FALSE(wrapped.isSharingWithCurrentContext());
        // The probe must also have cleaned up in the fixture's context.
        for (GLuint list = 1; list <= kFirstNames; ++list)
            EXPECT_FALSE(glIsList(list));
    }
}

TEST_F(ShareGroups, TheProbeLeavesNoErrorInAContextWithoutDisplayLists)
{
    const NativeContext native;
    const auto create = System::functionCast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(
        wglGetProcAddress("wglCreateContextAttribsARB"));
    // Pairs of name and value, ended by 0. No profile is named because 3.2 and later default to
    // core, which has no display lists.
    constexpr int kCoreProfile[] = {WGL_CONTEXT_MAJOR_VERSION_ARB, 3, WGL_CONTEXT_MINOR_VERSION_ARB, 3, 0};
    HGLRC handle = create(native.dc, nullptr, kCoreProfile);
    // Declared before the wrapper, so the handle is deleted after the wrapper is gone.
    const ScopeExit deleteContext([handle] { wglDeleteContext(handle); });

    // It is searched for a list when it is wrapped, and asked to make one when the next context is.
    const ContextWrapped core(native.dc, handle, nullptr);
    core.makeCurrent();
    // Flush does nothing that could fail here; the checked call brings out an error that the probe
    // left pending.
    EXPECT_NO_THROW(QOR_GL_CALL(Flush));
    const ContextWrapped next(native.dc, native.handle, nullptr);
    EXPECT_NO_THROW(QOR_GL_CALL(Flush));
}

} // namespace
} // namespace QOR::Test
