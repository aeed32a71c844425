// Whatever fails while a context is made or destroyed, nothing of it is left behind.

#include "qor/ogl.h"
#include "support/ContextFixture.h"
#include "support/ContextSpy.h"
#include "support/Hooks.h"
#include "support/NativeContext.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace QOR::Test {
namespace {

using namespace OGL;

// A deletion that succeeds means the context was still alive, so the loop both detects a leaked
// context and frees it. The registry is asked by handle, which works for a handle that is already
// dead.
void expectNothingLeft(const Hooks& hooks)
{
    for (HGLRC context : ContextSpy::created) {
        EXPECT_FALSE(wglDeleteContext(context)) << "a rendering context is left";
        EXPECT_FALSE(ExtensionManager::Instance(context)->isSupported(GL_VERSION_1_2))
            << "a registration is left";
    }
    expectNoWindowLeft(hooks);
}

/// Makes the first context of the library, with the host's own context current or none.
struct Scenario {
    const char* name;
    bool hostsContextIsCurrent;
    std::function<void(const NativeContext&)> run;
};

// Both the window and the context end with this function, the context first, since the temporary
// dies with its statement.
void makeWindowed(const NativeContext&)
{
    const HostWindow window;
    ContextWindowed(window.handle(), BufferFormat::PREDEFINED_FORMAT_RGBA8, Context::BUFFERING_DOUBLE,
                    Context::Multisampling(4));
}

void makeSharingPair(const NativeContext&)
{
    const ContextOffscreen first;
    const ContextOffscreen second(&first);
}

void wrapBesideAnother(const NativeContext& native)
{
    const ContextOffscreen other;
    // Runs only if wrapping throws, and then before `other` is destroyed, so the registry is
    // inspected while another context is still in it. Success dismisses it.
    ScopeExit checkRegistry(
        [&] { EXPECT_FALSE(ExtensionManager::Instance(native.handle)->isSupported(GL_VERSION_1_2)); });
    const ContextWrapped wrapped(native.dc, native.handle, native.window.handle());
    checkRegistry.dismiss();
}

const Scenario kScenarios[] = {
    {"SharingPair", false, makeSharingPair},
    {"WindowedByTemporaryContext", false, makeWindowed},
    {"WindowedByCurrentContext", true, makeWindowed},
    {"Wrapped", false, wrapBesideAnother},
};

class ContextFailure : public ::testing::TestWithParam<Scenario> {
protected:
    /// Runs the scenario on a fresh library again and again. `arm` is to make the given step fail;
    /// `wasReached` tells afterwards whether there was such a step.
    void failEachStep(const std::function<void(int, Hooks&, WGLPassThrough&)>& arm,
                      const std::function<bool(const Hooks&)>& wasReached)
    {
        const NativeContext native;
        int exceptions = 0;
        // Has no upper bound: it ends at the first step number that the scenario no longer
        // reaches. With five steps that can fail, rounds 0 to 4 each fail one and round 5 must run
        // through without throwing.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            // The hooks are declared first and so outlive the library and the core, while the spy
            // goes before both. Each round therefore starts from a library that was set up anew.
            Hooks hooks;
            const Core::AutoInitializer core;
            const OGL::AutoInitializer library;
            ContextSpy wgl;
            ExtensionManager::Instance(); // The checks must not be the first to need the null manager.
            wglMakeCurrent(native.dc, GetParam().hostsContextIsCurrent ? native.handle : nullptr);
            HGLRC current = wglGetCurrentContext();

            // Armed only after the set-up, so that the steps counted are those of the scenario.
            arm(step, hooks, wgl);
            bool threw = false;
            try {
                GetParam().run(native);
            } catch (const std::exception&) {
                threw = true;
                ++exceptions;
                EXPECT_EQ(wglGetCurrentContext(), current);
            }
            // Checked whether or not something was thrown. A step that was reached may fail
            // without an exception, so only the opposite is ruled out below: an exception without
            // a failed step.
            expectNothingLeft(hooks);
            if (!wasReached(hooks)) {
                EXPECT_FALSE(threw);
                break;
            }
        }
        // Keeps the test from passing without having provoked anything.
        EXPECT_GE(exceptions, 3);
    }
};

TEST_P(ContextFailure, OfAnAllocationLeavesNothing)
{
    failEachStep([](int step, Hooks& hooks, WGLPassThrough&) { hooks.failAfter(step); },
                 [](const Hooks& hooks) { return hooks.hasFailed(); });
}

TEST_P(ContextFailure, OfAWGLCallLeavesNothing)
{
    // Counts down over the calls that can fail. With step 2 the first two calls lower it to 0, the
    // third finds 0, fails and leaves -1; later calls see negative numbers and succeed. If only
    // two such calls are made it stays at 0, which tells the loop that the step was not reached.
    int stepsLeft = 0;
    const auto fails = [&](const WGLPassThrough::Call& call) {
        const bool canFail =
            call.name == "CreateContext" || call.name == "MakeCurrent" || call.name == "ShareLists";
        return canFail && stepsLeft-- == 0;
    };
    failEachStep(
        [&](int step, Hooks&, WGLPassThrough& wgl) {
            stepsLeft = step;
            // The lambda refers to the counter and does not copy it, so resetting the counter is
            // enough for each round.
            wgl.fails = fails;
        },
        [&](const Hooks&) { return stepsLeft < 0; });
}

INSTANTIATE_TEST_SUITE_P(, ContextFailure, ::testing::ValuesIn(kScenarios),
                         [](const auto& scenario) { return scenario.param.name; });

using ContextCleanUp = ContextFixture;

TEST_F(ContextCleanUp, ThatFailsItselfIsReportedInPlaceOfTheFirstFailure)
{
    WGLPassThrough wgl;
    // Fails each time, so the release during clean-up fails too, and its message replaces that of
    // the first failure. The context must still be deleted once.
    wgl.fails = [](const WGLPassThrough::Call& call) { return call.name == "MakeCurrent"; };
    EXPECT_EQ(messageOf([] { ContextOffscreen(); }),
              "ContextWindowed::ContextWindowed failed to release context: fatal exception!");
    EXPECT_EQ(wgl.count("DeleteContext"), 1);
    EXPECT_EQ(wglGetCurrentContext(), context.renderContext());
}

TEST(ContextDestruction, AfterTerminationStillFreesTheHandleAndTheWindow)
{
    const Hooks hooks;
    const Core::AutoInitializer core;
    Library::Initialize();
    std::optional<ContextOffscreen> context(std::in_place);
    // No spy records in this test, so the handle is entered by hand for the check at the end.
    ContextSpy::created = {context->renderContext()};
    Library::Terminate();
    // The destructor now runs without a library. A new one is initialized afterwards because the
    // check asks the extension manager.
    context.reset();

    const OGL::AutoInitializer library;
    expectNothingLeft(hooks);
}

TEST(ContextDestruction, RestoresTheCurrentContextEvenIfTheDeletionFails)
{
    const Core::AutoInitializer core;
    const OGL::AutoInitializer library;
    const ContextOffscreen current;
    std::optional<ContextOffscreen> doomed(std::in_place);
    HGLRC handle = doomed->renderContext();
    current.makeCurrent();

    WGLPassThrough wgl;
    wgl.failOnce("DeleteContext");
    doomed.reset();
    EXPECT_EQ(wglGetCurrentContext(), current.renderContext());
    // The injected failure kept the handle alive, so this deletion succeeds and frees what the
    // destructor could not.
    EXPECT_TRUE(wglDeleteContext(handle));
}

} // namespace
} // namespace QOR::Test
