#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

#include "qor/qor_ogl/extensionator/wgl/WGLErrorChecker.h"
#include "support/ContextFixture.h"
#include "support/Hooks.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gmock/gmock.h>

#include <new>

namespace QOR::Test {
namespace {

using namespace OGL;

/// Begins and ends with an empty chain.
class WGLChain : public testing::Test {
protected:
    void SetUp() override { WGLInterceptor::Destroy(); }
    void TearDown() override { WGLInterceptor::Destroy(); }
};

TEST_F(WGLChain, CarriesACallFromTheLastDecoratorPushedToTheFirst)
{
    WGLPassThrough lower;
    WGLPassThrough upper;

    const unsigned int line = __LINE__ + 1;
    EXPECT_EQ(QOR_WGL_CALL(GetCurrentDC), nullptr);
    upper.failOnce("GetCurrentContext");
    Context::CurrentContext();

    EXPECT_THAT(upper.names(), testing::ElementsAre("GetCurrentDC", "GetCurrentContext"));
    ASSERT_THAT(lower.names(), testing::ElementsAre("GetCurrentDC"));
    EXPECT_EQ(lower.calls[0].file, __FILE__);
    EXPECT_EQ(lower.calls[0].line, line);
}

TEST_F(WGLChain, KeepsItsTerminalAtTheBottom)
{
    WGLPassThrough decorator;
    EXPECT_EQ(messageOf(WGLInterceptor::Destroy),
              "Enforce dynamic_cast<WGLErrorChecker*>(sInterceptor_) != NULL");
    EXPECT_THROW(decorator.addInterceptor(nullptr), InternalException);
    EXPECT_EQ(decorator.popInterceptor(), &decorator);
    EXPECT_EQ(decorator.popInterceptor(), nullptr);
    EXPECT_EQ(WGLInterceptor::Instance(), decorator.interceptor());

    WGLInterceptor::Destroy();
    decorator.setInterceptor(nullptr);
    EXPECT_EQ(decorator.popInterceptor(), nullptr);
    decorator.addInterceptor(&decorator);
    EXPECT_NE(dynamic_cast<WGLErrorChecker*>(decorator.interceptor()), nullptr);
}

TEST_F(WGLChain, OwnsOneTerminalFromTheHooks)
{
    Hooks hooks;
    hooks.failAfter(0);
    EXPECT_THROW(Context::CurrentContext(), std::bad_alloc);

    EXPECT_EQ(Context::CurrentContext(), nullptr);
    EXPECT_EQ(WGLInterceptor::Instance(), hooks.allocations().back().block);
    EXPECT_EQ(hooks.liveBlocks(), 1u);

    WGLInterceptor::Destroy();
    EXPECT_EQ(hooks.liveBlocks(), 0u);
}

using WGLTerminal = ContextFixture;

TEST_F(WGLTerminal, MakesTheSystemCallAndReturnsItsResultUnchecked)
{
    HDC dc = context.deviceContext();
    const GLuint list = glGenLists(1);

    HGLRC second = QOR_WGL_CALL(CreateContext, dc);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(QOR_WGL_CALL(ShareLists, context.renderContext(), second));
    EXPECT_TRUE(QOR_WGL_CALL(MakeCurrent, dc, second));
    EXPECT_EQ(QOR_WGL_CALL(GetCurrentContext), second);
    EXPECT_EQ(QOR_WGL_CALL(GetCurrentDC), dc);
    EXPECT_TRUE(glIsList(list));
    EXPECT_TRUE(QOR_WGL_CALL(SwapBuffers, dc));
    EXPECT_NE(QOR_WGL_CALL(GetProcAddress, "wglSwapIntervalEXT"), nullptr);
    EXPECT_EQ(QOR_WGL_CALL(GetProcAddress, "wglNoSuchFunction"), nullptr);

    context.makeCurrent();
    EXPECT_TRUE(QOR_WGL_CALL(DeleteContext, second));
    EXPECT_FALSE(QOR_WGL_CALL(DeleteContext, second));
    EXPECT_FALSE(QOR_WGL_CALL(MakeCurrent, dc, second));
}

} // namespace
} // namespace QOR::Test
