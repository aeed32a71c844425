/*
 * Creates, wraps, uses and destroys OpenGL contexts on Windows through the offscreen, windowed,
 * wrapped and bootstrap classes, often beside a context that the host made natively. What the
 * library reports is compared with the state of WGL itself, and a context is shown to be usable by
 * drawing and reading a pixel back. Objects derived from the WGL pass-through count, fail or
 * replace calls for as long as they live, so where they are declared decides which calls they see.
 * Whether the library knows a handle is read from the extension manager.
 */
#include "qor/ogl.h"
#include "qor/qor_ogl/ogl/internal/ContextBootstrap.h"
#include "support/ContextFixture.h"
#include "support/NativeContext.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace QOR::Test {
namespace {

using namespace OGL;
using ::testing::ElementsAre;
using ::testing::StartsWith;

using Contexts = LibraryFixture;

constexpr auto kRGBA8 = BufferFormat::PREDEFINED_FORMAT_RGBA8_D24S8;

// The manager also answers for handles it does not know, by reporting no support, so one feature
// check tells known from unknown. It takes for granted that a known context offers at least
// version 2.0.
bool isRegistered(HGLRC handle)
{
    return ExtensionManager::Instance(handle)->isSupported(GL_VERSION_2_0);
}

GLint integer(GLenum name)
{
    // Starts at -1 so that a query that writes nothing cannot pass for a real zero.
    GLint value = -1;
    QOR_GL_CALL(GetIntegerv, name, &value);
    return value;
}

/// Clears the current framebuffer to orange and reads a pixel back; the blending takes the function table.
void expectDrawingWorks()
{
    std::array<GLubyte, 3> pixel{};
    QOR_GL_CALL(BlendEquation, GL_FUNC_ADD);
    QOR_GL_CALL(ClearColor, 1.0f, 0.4f, 0.0f, 1.0f);
    QOR_GL_CALL(Clear, GL_COLOR_BUFFER_BIT);
    QOR_GL_CALL(ReadPixels, 3, 3, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel.data());
    // The green value is 0.4 * 255 = 102, which eight bits hold exactly.
    EXPECT_THAT(pixel, ElementsAre(255, 102, 0));
}

/// Records the attributes given to wglChoosePixelFormatARB, and finds no format.
struct ChooserSpy : WGLPassThrough {
    // Static because `choose` is called through a plain function pointer and has no object to
    // write to.
    static inline std::vector<int> attributes;

    static BOOL WINAPI choose(HDC, const int* integers, const FLOAT*, UINT, int*, UINT* count)
    {
        // The list consists of pairs ended by a zero, and the zero is not recorded: {A, 1, B, 2,
        // 0} is kept as A, 1, B, 2. Clearing first leaves only the latest request.
        for (attributes.clear(); *integers != 0; integers += 2)
            attributes.insert(attributes.end(), integers, integers + 2);
        *count = 0;
        // Success with a count of zero means that the call worked but no format matched, which the
        // caller reports as a missing pixel format.
        return TRUE;
    }

    PROC wcgmGetProcAddress(const char* file, unsigned int line, const char* name) override
    {
        // Only this one entry point is replaced; lookups of other names go on to the base class.
        if (std::strcmp(name, "wglChoosePixelFormatARB") == 0)
            return System::functionCast<PROC>(choose);
        return WGLPassThrough::wcgmGetProcAddress(file, line, name);
    }
};

TEST_F(Contexts, AnOffscreenContextIsRegisteredForItsLifeAndCurrentOnlyWhenAsked)
{
    std::optional<ContextOffscreen> context(std::in_place);
    HGLRC handle = context->renderContext();
    EXPECT_EQ(context->deviceName(), Context::PrimaryDisplayDevice().DeviceName);
    EXPECT_TRUE(isRegistered(handle));
    EXPECT_EQ(Context::CurrentContext(), nullptr);

    context->makeCurrent();
    EXPECT_EQ(Context::CurrentContext(), handle);
    GLuint buffer = 0;
    QOR_GL_CALL(GenBuffers, 1, &buffer);
    EXPECT_NE(buffer, 0u);

    context.reset();
    EXPECT_EQ(Context::CurrentContext(), nullptr);
    EXPECT_FALSE(isRegistered(handle));
    // The deletion has to fail, since the destructor already destroyed the handle.
    EXPECT_FALSE(wglDeleteContext(handle));
}

TEST_F(Contexts, TheHostsOwnContextStaysCurrentWhileOursComeAndGo)
{
    const NativeContext native;
    ASSERT_TRUE(native.makeCurrent());
    {
        const ContextOffscreen first;
        EXPECT_EQ(wglGetCurrentContext(), native.handle);

        // The manager was built while entry points could be found, yet not on a core profile.
        EXPECT_TRUE(ExtensionManager::Instance(&first)->isSupported(GL_ARB_MULTITEXTURE));
    }
    EXPECT_EQ(wglGetCurrentContext(), native.handle);
    // The device context is compared as well, because a context can be current on a different one.
    EXPECT_EQ(wglGetCurrentDC(), native.dc);
}

TEST_F(Contexts, ADriverWithoutCreationByAttributesGetsPlainCreation)
{
    WGLPassThrough wgl;
    // With each lookup of an entry point failing, the creation function that takes attributes
    // cannot be found. That leaves wglCreateContext, called for the bootstrap context and the two
    // below.
    wgl.fails = [](const WGLPassThrough::Call& call) { return call.name == "GetProcAddress"; };
    const ContextOffscreen first;
    const ContextOffscreen second(&first);
    EXPECT_EQ(wgl.count("CreateContext"), 3); // One was the bootstrap context.

    first.makeCurrent();
    // Display lists are shared between contexts, and GenLists already creates an empty one. The
    // second context finding the name therefore proves that the two share.
    const GLuint list = QOR_GL_CALL(GenLists, 1);
    second.makeCurrent();
    EXPECT_TRUE(QOR_GL_CALL(IsList, list));
}

TEST_F(Contexts, AWindowGetsAPlainFormatFromGDI)
{
    const HostWindow window(40, 30, WS_VISIBLE);
    // Prepares the display's manager before the recorder exists, so that the calls recorded below
    // are those of the window's context alone.
    ExtensionManager::Instance(Context::PrimaryDisplayDevice());
    WGLPassThrough wgl;
    ContextWindowed context(window.handle(), kRGBA8, Context::BUFFERING_DOUBLE, Context::MULTISAMPLING_NONE);
    EXPECT_THAT(wgl.names(), ElementsAre("MakeCurrent"));

    std::array<int, 6> bits{};
    context.getBitDepths(&bits[0], &bits[1], &bits[2], &bits[3], &bits[4], &bits[5]);
    // The fifth number is the stencil and the sixth the depth, the reverse of their order in the
    // format's name.
    EXPECT_THAT(bits, ElementsAre(8, 8, 8, 8, 8, 24));

    context.makeCurrent();
    // OpenGL sets the viewport to the size of the window when a context is first made current, so
    // it must match the 40 by 30 window.
    std::array<GLint, 4> viewport{};
    QOR_GL_CALL(GetIntegerv, GL_VIEWPORT, viewport.data());
    EXPECT_THAT(viewport, ElementsAre(0, 0, 40, 30));
    EXPECT_EQ(integer(GL_STENCIL_BITS), 8);
    expectDrawingWorks();
    context.swapBuffers();
    EXPECT_EQ(wgl.count("SwapBuffers"), 1);
}

TEST_F(Contexts, AWindowGetsAMultisampledFormatFromTheExtensionWithOrWithoutACurrentContext)
{
    const ContextOffscreen other;
    // The first round passes a null handle, which leaves no context current; the second has
    // `other` current. Construction must keep either state.
    for (HGLRC current : {HGLRC{}, other.renderContext()}) {
        wglMakeCurrent(other.deviceContext(), current);
        // Windows lets the pixel format of a window be set only once, so each round needs a new
        // window.
        const HostWindow window(40, 30, WS_VISIBLE);
        const ContextWindowed context(window.handle(), kRGBA8, Context::BUFFERING_DOUBLE,
                                      Context::Multisampling(4));
        EXPECT_EQ(Context::CurrentContext(), current);

        context.makeCurrent();
        EXPECT_EQ(integer(GL_SAMPLES), 4);
        expectDrawingWorks();
    }
}

TEST_F(Contexts, FormatsBeyondGDIAreAskedOfTheExtension)
{
    const HostWindow window;
    const ChooserSpy spy;
    // Returns the message of the exception. Since the spy never finds a format, the message about
    // a missing format shows that the request got as far as the extension.
    const auto failure = [&](const BufferFormat& format, Context::Buffering buffering, int samples) {
        return messageOf<LogicalException>(
            [&] { ContextWindowed(window.handle(), format, buffering, Context::Multisampling(samples)); });
    };
    const char* const noFormat = "Can't find suitable pixel format.";

    // Each of these three differs from a plain request in one respect: floating-point components,
    // an alpha of 10 bits, and a sample count of 0.
    EXPECT_EQ(failure({8, 8, 8, 8, 0, 0, true}, Context::BUFFERING_SINGLE, 1), noFormat);
    EXPECT_EQ(failure({8, 8, 8, 10, 0, 0, false}, Context::BUFFERING_SINGLE, 1), noFormat);
    EXPECT_EQ(failure(kRGBA8, Context::BUFFERING_SINGLE, 0), noFormat);
    EXPECT_EQ(failure(kRGBA8, Context::BUFFERING_SINGLE, 4), "Double buffering required with multisampling.");

    // All sizes differ, so two that were swapped would show in the recorded list. The colour bits
    // include alpha: 11 + 12 + 13 + 14 = 50.
    EXPECT_EQ(failure({11, 12, 13, 14, 8, 24, true}, Context::BUFFERING_DOUBLE, 4), noFormat);
    // clang-format off
    EXPECT_THAT(ChooserSpy::attributes, ElementsAre(
        WGL_SUPPORT_OPENGL_ARB, 1, WGL_ACCELERATION_ARB, WGL_FULL_ACCELERATION_ARB,
        WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_FLOAT_ARB, WGL_COLOR_BITS_ARB, 50,
        WGL_RED_BITS_ARB, 11, WGL_GREEN_BITS_ARB, 12, WGL_BLUE_BITS_ARB, 13, WGL_ALPHA_BITS_ARB, 14,
        WGL_DEPTH_BITS_ARB, 24, WGL_STENCIL_BITS_ARB, 8, WGL_DOUBLE_BUFFER_ARB, 1, WGL_DRAW_TO_WINDOW_ARB, 1,
        WGL_SAMPLE_BUFFERS_ARB, 1, WGL_SAMPLES_ARB, 4));
    // clang-format on
}

TEST_F(Contexts, AFailedInitializationArrivesAsAPlainLogicalException)
{
    // Its window already has a pixel format, and a window's format cannot be changed once set, so
    // setting the requested one fails.
    const NativeContext hasAnotherFormat;
    try {
        const ContextWindowed context(hasAnotherFormat.window.handle(), kRGBA8, Context::BUFFERING_SINGLE,
                                      Context::MULTISAMPLING_NONE);
        FAIL() << "nothing thrown";
    } catch (const LogicalException& failure) {
        // The handler would also take a derived class; comparing the type ids demands exactly this
        // one.
        EXPECT_EQ(typeid(failure), typeid(LogicalException));
        EXPECT_STREQ(failure.what(), "QOR Internal exception");
        EXPECT_THAT(failure.message(), StartsWith("Context::setPixelFormat Unable to set pixel format "));
    }
}

TEST_F(Contexts, BadArgumentsAreNamed)
{
    DISPLAY_DEVICEA unplugged{};
    std::strcpy(unplugged.DeviceName, "no such display");
    EXPECT_EQ(messageOf([&] { ContextOffscreen{unplugged}; }), "error != 0");
    EXPECT_EQ(messageOf([] { ContextOffscreen{nullptr}; }), "pContext != NULL");

    // The temporary window is destroyed at the end of this statement, which leaves a handle that
    // is no longer valid.
    HWND destroyed = HostWindow().handle();
    for (HWND window : {destroyed, HWND{}}) {
        const auto create = [window] {
            ContextWindowed(window, kRGBA8, Context::BUFFERING_SINGLE, Context::MULTISAMPLING_NONE);
        };
        EXPECT_EQ(messageOf(create), "ContextWindowed::ctor invalid DC on window");
    }

    const NativeContext native;
    // The native context exists but was not made current, so there is no current device to pick
    // up.
    EXPECT_EQ(messageOf([] { ContextWrapped(); }), "ContextWrapped::ctor invalid device");
    EXPECT_EQ(messageOf([&] { ContextWrapped(native.dc, nullptr, nullptr); }),
              "ContextWrapped::ctor invalid rendering context");
}

TEST_F(Contexts, RetraceControlActsOnTheCurrentContext)
{
    const HostWindow window;
    ContextWindowed context(window.handle(), kRGBA8, Context::BUFFERING_DOUBLE, Context::MULTISAMPLING_NONE);
    // The context has not been made current yet, which is what makes the request fail; the same
    // call succeeds further down.
    EXPECT_EQ(messageOf([&] { context.enableSyncToVerticalRetrace(true); }),
              "ContextWindowed::enableSyncToVerticalRetrace unsupported feature");

    context.makeCurrent();
    for (const bool enable : {false, true}) {
        context.enableSyncToVerticalRetrace(enable);
        EXPECT_EQ(_wcgmGetSwapIntervalEXT(), enable ? 1 : 0);
    }
}

TEST_F(Contexts, AWrappedContextBecomesKnownAndOutlivesItsWrapper)
{
    const NativeContext native;
    ASSERT_TRUE(native.makeCurrent());
    // Without arguments the current context is taken, but one that the library does not know yet
    // also needs its window named. The failed attempt must not register it.
    EXPECT_THAT(messageOf([] { ContextWrapped(); }), StartsWith("ContextWrapped::ctor needs a window"));
    EXPECT_FALSE(isRegistered(native.handle));

    // The temporary wrapper is gone after this statement, yet drawing still works. The
    // registration stays too, so `again` needs no window.
    ContextWrapped(native.dc, native.handle, native.window.handle()).makeCurrent();
    expectDrawingWorks();

    const ContextWrapped again;
    EXPECT_EQ(again.renderContext(), native.handle);
    EXPECT_EQ(again.deviceName(), Context::PrimaryDisplayDevice().DeviceName);

    // Deletes the context behind the wrapper's back, so that making it current has to fail with
    // the message below.
    wglDeleteContext(native.handle);
    EXPECT_EQ(messageOf([&] { again.makeCurrent(); }), "ContextWrapped Object leaked");
}

TEST_F(Contexts, ABootstrapContextWorksWithoutBeingKnown)
{
    {
        const OGL::internal::ContextBootstrap bootstrap;
        bootstrap.makeCurrent();
        EXPECT_NE(glGetString(GL_VERSION), nullptr);
        EXPECT_FALSE(isRegistered(bootstrap.renderContext()));
        // Comparing shared objects needs a registered context, so the question is refused for this
        // one.
        EXPECT_EQ(messageOf([&] { bootstrap.isSharingWithCurrentContext(); }), "indexSource < LARGE_INDEX-1");
    }
    EXPECT_EQ(Context::CurrentContext(), nullptr);
}

TEST_F(Contexts, TheGuardRestoresAContextOrNoneUnseenByInterceptors)
{
    const NativeContext first;
    const NativeContext second;
    const WGLPassThrough wgl;
    {
        // Taken while nothing is current, so the end of the outer block must leave nothing
        // current.
        const ScopedContextWrapper none;
        first.makeCurrent();
        {
            const ScopedContextWrapper guard;
            // Keeps the same context but moves it to another device context, so a guard that
            // remembered only the context would fail the check below.
            wglMakeCurrent(second.dc, first.handle);
        }
        EXPECT_EQ(wglGetCurrentDC(), first.dc);
        {
            const ScopedContextWrapper guard;
            releaseOGLContext();
            EXPECT_EQ(wglGetCurrentContext(), nullptr);
        }
        EXPECT_EQ(wglGetCurrentContext(), first.handle);

        // Remembers `first`, which is deleted before the guard ends. It then has nothing valid to
        // restore, and its destructor must not throw.
        const ScopedContextWrapper endsQuietly;
        second.makeCurrent();
        wglDeleteContext(first.handle);
    }
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // Neither the guards nor the helpers used above may go through the interceptors, so the
    // recorder must have seen nothing.
    EXPECT_TRUE(wgl.calls.empty());
}

} // namespace
} // namespace QOR::Test
