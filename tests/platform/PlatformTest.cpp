// What the library expects of Windows. The same cases run against the real calls and against our Linux layer,
// which keeps the layer honest.

#include "qor/platform/OpenGL.h"
#include "support/HostWindow.h"
#include "support/NativeContext.h"

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <vector>

namespace QOR::Test {
namespace {

TEST(Platform, AWindowGetsOnePixelFormatAndNeedsItForAContext)
{
    // A new window has no pixel format yet, which reads as 0 and makes the creation of a context
    // fail.
    const HostWindow window;
    EXPECT_EQ(GetPixelFormat(window.dc()), 0);
    EXPECT_EQ(wglCreateContext(window.dc()), nullptr);

    PIXELFORMATDESCRIPTOR first{};
    // The return value is the highest format index, so count + 1000 names a format that does not
    // exist.
    const int count = DescribePixelFormat(window.dc(), 1, sizeof first, &first);
    EXPECT_EQ(first.cRedBits, 8);
    EXPECT_FALSE(SetPixelFormat(window.dc(), count + 1000, &first));
    EXPECT_TRUE(SetPixelFormat(window.dc(), 1, &first));
    // The format of a window can be set once, so a second choice is refused and index 1 stays.
    EXPECT_FALSE(SetPixelFormat(window.dc(), 2, &first));
    EXPECT_EQ(GetPixelFormat(window.dc()), 1);
}

TEST(Platform, EntryPointsAreFoundOnlyWhileAContextIsCurrent)
{
    // Creating the context does not make it current, so the first two lookups find nothing.
    const NativeContext native;
    EXPECT_EQ(wglGetProcAddress("glGenBuffers"), nullptr);
    EXPECT_EQ(wglGetProcAddress("wglCreateContextAttribsARB"), nullptr);

    ASSERT_TRUE(native.makeCurrent());
    EXPECT_NE(wglGetProcAddress("glGenBuffers"), nullptr);
    EXPECT_NE(wglGetProcAddress("wglCreateContextAttribsARB"), nullptr);
    EXPECT_EQ(wglGetProcAddress("wglNoSuchFunction"), nullptr);
}

TEST(Platform, SharingComesAfterCreationAndKeepsTheLendersObjects)
{
    const NativeContext lender;
    const NativeContext borrower;
    ASSERT_TRUE(lender.makeCurrent());
    // This already creates an empty list, so glIsList can find it without a glNewList.
    const GLuint list = glGenLists(1);

    ASSERT_TRUE(wglShareLists(lender.handle, borrower.handle));
    ASSERT_TRUE(borrower.makeCurrent());
    EXPECT_TRUE(glIsList(list));
}

TEST(Platform, ADeletedContextIsNoLongerCurrentAndItsHandleIsRefused)
{
    const NativeContext native;
    ASSERT_TRUE(native.makeCurrent());
    ASSERT_TRUE(wglDeleteContext(native.handle));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);

    // Created after the deletion, so that a handle which merely looks alive again through reuse
    // would be noticed: the old one must not reach this context.
    const NativeContext successor;
    EXPECT_FALSE(native.makeCurrent());
    EXPECT_FALSE(wglDeleteContext(native.handle));
}

TEST(Platform, AContextBelongsToTheThreadThatItIsCurrentOn)
{
    const NativeContext native;
    ASSERT_TRUE(native.makeCurrent());
    // The context is still current on the test's own thread, so this one can neither take it nor
    // delete it. Calling get waits for the checks to finish.
    std::async(std::launch::async, [&] {
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
        EXPECT_FALSE(native.makeCurrent());
        EXPECT_FALSE(wglDeleteContext(native.handle));
    }).get();

    // Once released here, the context can move to another thread, which must release it in turn
    // before native is cleaned up on this one.
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    std::async(std::launch::async, [&] {
        EXPECT_TRUE(native.makeCurrent());
        wglMakeCurrent(nullptr, nullptr);
    }).get();
}

TEST(Platform, ThreadsMakeWindowsAndDrawTogether)
{
    const auto draw = [](GLubyte red) {
        const NativeContext native;
        // Starts at zero, which no thread expects, so a context that cannot be made current fails
        // the comparison.
        std::array<GLubyte, 4> pixel{};
        if (native.makeCurrent()) {
            glClearColor(red / 255.0f, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        }
        return pixel[0];
    };
    // All four threads are started before the first result is awaited; waiting inside the first
    // loop would run them one after another.
    std::vector<std::future<GLubyte>> results;
    for (GLubyte red = 1; red <= 4; ++red)
        results.push_back(std::async(std::launch::async, draw, red));
    for (GLubyte red = 1; red <= 4; ++red)
        EXPECT_EQ(results[red - 1].get(), red);
}

TEST(Platform, AModuleComesFromItsDirectoryAndNeverFromTheSearchPath)
{
    // Names that the system's loader could find by itself, one for Windows and one for Linux.
    // Asked for in the current directory, they must not be found elsewhere.
    for (const char* onSearchPath : {"kernel32.dll", "libc.so.6"})
        EXPECT_EQ(System::loadModule(".", onSearchPath), nullptr) << onSearchPath;

    HMODULE module = System::loadModule("", "OpenCL.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "clGetPlatformIDs"), nullptr);
    // An export that the module does not have gives null, even though OpenGL is loaded in the
    // process.
    EXPECT_EQ(GetProcAddress(module, "glClear"), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
}

} // namespace
} // namespace QOR::Test
