/*
 * Covers the chain of interceptors: a call enters at the decorator pushed last and runs down to
 * the error checker, which is made on first demand. Pushing and popping work on the one global
 * head, whichever object they are called on. Because the head is shared, each test of the fixture
 * starts and ends by destroying it.
 */
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"

#include "qor/qor_ogl/extensionator/OpenGLErrorChecker.h"
#include "support/Hooks.h"
#include "support/PassThrough.h"
#include "support/Throws.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <thread>

namespace QOR::Test {
namespace {

using namespace OGL;

/// Begins and ends with an empty chain.
class OpenGLChain : public testing::Test {
protected:
    void SetUp() override { OpenGLInterceptor::Destroy(); }
    // Destroy throws while a decorator heads the chain, so a test must have taken its own off by
    // now.
    void TearDown() override { OpenGLInterceptor::Destroy(); }
};

TEST_F(OpenGLChain, CarriesACallFromTheLastDecoratorPushedToTheFirst)
{
    PassThrough lower;
    PassThrough upper;
    // The answer comes from the lower decorator, so the call never needs a driver or a context.
    lower.answers = [](const Call&) { return 42; };

    // The call must stay on the very next line for the number to match.
    const unsigned int line = __LINE__ + 1;
    EXPECT_EQ(QOR_GL_CALL(CreateShader, GL_VERTEX_SHADER), 42u);

    for (const PassThrough* decorator : {&upper, &lower}) {
        ASSERT_EQ(decorator->names(), std::vector<std::string>{"glCreateShader"});
        EXPECT_STREQ(decorator->calls[0].file, __FILE__);
        EXPECT_EQ(decorator->calls[0].line, line);
    }
}

TEST_F(OpenGLChain, PopsDecoratorsButNeverTheErrorChecker)
{
    // Built with null, these two are not in the chain yet, and the test pushes them by hand.
    PassThrough lower(nullptr);
    PassThrough upper(nullptr);
    // On the empty chain, and by way of an object that is not its head.
    upper.addInterceptor(&lower);
    // Pushing onto the empty chain has made an error checker and put it below the decorator.
    OpenGLInterceptor* checker = lower.interceptor();
    EXPECT_NE(dynamic_cast<OpenGLErrorChecker*>(checker), nullptr);
    checker->addInterceptor(&upper);

    EXPECT_EQ(messageOf(OpenGLInterceptor::Destroy),
              "Enforce dynamic_cast<OpenGLErrorChecker *>(sInterceptor_) != NULL");
    // The refused Destroy has left the chain as it was.
    EXPECT_EQ(OpenGLInterceptor::Instance(), &upper);

    EXPECT_EQ(checker->popInterceptor(), &upper);
    EXPECT_EQ(upper.interceptor(), &lower);
    EXPECT_EQ(checker->popInterceptor(), &lower);
    EXPECT_EQ(checker->popInterceptor(), nullptr);
    EXPECT_EQ(OpenGLInterceptor::Instance(), checker);
}

TEST_F(OpenGLChain, OwnsOneErrorCheckerFromTheHooks)
{
    Hooks hooks;
    // Makes the first allocation fail. Nothing half-built may stay behind, since the next request
    // must succeed with a single live block.
    hooks.failAfter(0);
    EXPECT_THROW(OpenGLInterceptor::Instance(), std::bad_alloc);

    OpenGLInterceptor* checker = OpenGLInterceptor::Instance();
    EXPECT_EQ(OpenGLInterceptor::Instance(), checker);
    EXPECT_EQ(hooks.liveBlocks(), 1u);

    OpenGLInterceptor::Destroy();
    EXPECT_EQ(hooks.liveBlocks(), 0u);
}

TEST_F(OpenGLChain, GivesThreadsThatComeFirstTogetherOneErrorChecker)
{
    for (int round = 0; round < 100; ++round) {
        std::atomic<int> waiting = 2;
        const auto race = [&] {
            // Each thread counts itself in and waits for the other, so both ask for the first
            // instance at nearly the same moment. Many rounds are run because a race need not show
            // in one.
            for (--waiting; waiting > 0;)
                std::this_thread::yield();
            return OpenGLInterceptor::Instance();
        };
        OpenGLInterceptor* theirs = nullptr;
        std::thread other([&] { theirs = race(); });
        OpenGLInterceptor* ours = race();
        other.join();

        ASSERT_EQ(ours, theirs);
        OpenGLInterceptor::Destroy();
    }
}

TEST_F(OpenGLChain, RefusesATableCallBeforeTheLibraryIsInitialized)
{
    // glCreateProgram comes from the function table, which needs the library, and this fixture
    // does not start it.
    EXPECT_EQ(messageOf([] { QOR_GL_CALL(CreateProgram); }),
              "OGL Library must be initialized to use Instance()");
}

TEST(OpenGLInterceptorDecorator, WithoutANextInterceptorThrowsAtTheCaller)
{
    // With nothing below to hand the call to, the exception must name the caller's position.
    PassThrough unlinked(nullptr);
    const auto error = thrownBy<InternalException>([&] { unlinked.cgmFlush("Scene.cpp", 12); });
    EXPECT_STREQ(error.file(), "Scene.cpp");
    EXPECT_EQ(error.line(), 12);
}

} // namespace
} // namespace QOR::Test
