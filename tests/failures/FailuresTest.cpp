// Runs one scenario, from initialization to termination, again and again, failing each of its steps in turn.

#include "failures/Scenario.h"
#include "qor/ocl.h"
#include "qor/ogl.h"
#include "support/ContextSpy.h"
#include "support/FakeOpenCL.h"
#include "support/Hooks.h"
#include "support/PassThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QOR::Test {
namespace {

enum class Fault {
    NullBlock,      ///< The allocation hook gives null.
    ThrowingHook,   ///< The allocation hook throws.
    RefusedGLCall,  ///< An OpenGL call throws before it reaches the driver.
    PendingGLError, ///< An OpenGL call takes effect, and then the driver has an error to report.
    RefusedWGLCall, ///< A WGL call gives false or null.
    RefusedCLCall,  ///< An OpenCL call gives an error code.
};

struct Row {
    const char* name;
    Fault fault;
    /// How the names of those calls begin whose failure the host need not hear of: a destructor makes them,
    /// or the library has another way.
    std::vector<std::string> mayGoUnreported;
};

const Row kRows[] = {
    {"AllocationByNull", Fault::NullBlock, {}},
    {"AllocationByThrowing", Fault::ThrowingHook, {}},
    {"OpenGLCallByThrowing", Fault::RefusedGLCall, {"glDelete"}},
    {"OpenGLCallByDriverError", Fault::PendingGLError, {"glDelete"}},
    {"WGLCall",
     Fault::RefusedWGLCall,
     {"GetProcAddress", "CreateContextAttribsARB", "MakeCurrent", "DeleteContext"}},
    {"OpenCLCall", Fault::RefusedCLCall, {}},
};

constexpr int kNoStep = -1;

bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

/// Goes through the scenario once, with one step failing, and checks that nothing is left of it.
///
/// The hooks and the fake runtime check for their blocks and references as they go.
class Attempt {
public:
    Attempt(const Row& row, int failingStep) : row_(row), failingStep_(failingStep)
    {
        if (row.fault == Fault::NullBlock)
            hooks_.failAfter(failingStep, Hooks::Failure::Null);
        if (row.fault == Fault::ThrowingHook)
            hooks_.failAfter(failingStep, Hooks::Failure::Throw);
        if (row.fault == Fault::RefusedCLCall)
            openCL_.failAfter(failingStep);

        try {
            runScenario();
            EXPECT_TRUE(!hasFailed() || mayGoUnreported()) << "The failure went unreported: " << failedCall_;
        } catch (const GivingUp&) {
            EXPECT_TRUE(hasFailed()) << "An exception without a cause";
        }
        expectNothingLeft();
    }

    /// Whether the step that was to fail has been reached.
    bool hasFailed() const { return hooks_.hasFailed() || openCL_.hasFailed() || !failedCall_.empty(); }

    /// How many steps there were that the row's fault could have hit.
    int steps() const
    {
        if (row_.fault == Fault::NullBlock || row_.fault == Fault::ThrowingHook)
            return static_cast<int>(hooks_.allocations().size());
        return row_.fault == Fault::RefusedCLCall ? openCL_.fallibleCalls : calls_;
    }

private:
    struct GivingUp {};

    void runScenario()
    {
        const Core::AutoInitializer core;
        std::optional<OGL::AutoInitializer> openGL;
        std::optional<OCL::AutoInitializer> openCL;
        perform([&] { openGL.emplace(); });
        perform([&] { openCL.emplace(); });

        // The first decorator on a chain has the terminal allocated.
        std::optional<ContextSpy> wglChain;
        std::optional<PassThrough> glChain;
        perform([&] { wglChain.emplace().fails = [this](const auto& call) { return failsWGL(call.name); }; });
        perform([&] { glChain.emplace().fails = [this](const auto& call) { return failsGL(call.name); }; });

        useEverything([this](const Stage& stage) { perform(stage); });
    }

    /// A stage that fails must work when it is tried again. The run then unwinds with all that it holds.
    void perform(const Stage& stage)
    {
        try {
            stage();
        } catch (const std::exception&) {
            EXPECT_NO_THROW(stage()) << "After the failure of " << failedCall_;
            throw GivingUp();
        }
    }

    bool strikes(Fault fault, const std::string& call)
    {
        if (fault != row_.fault || calls_++ != failingStep_)
            return false;
        failedCall_ = call;
        return true;
    }

    bool failsWGL(const std::string& call)
    {
        return !startsWith(call, "GetCurrent") && strikes(Fault::RefusedWGLCall, call);
    }

    bool failsGL(const std::string& call)
    {
        const bool isRefused = strikes(Fault::RefusedGLCall, call);
        const bool meetsError = strikes(Fault::PendingGLError, call);
        if (meetsError)
            glEnable(GL_NONE);

        // A name that is a call's result is lost with the exception; one written through a pointer is not.
        if (!isRefused && (startsWith(call, "glGen") || (startsWith(call, "glCreate") && !meetsError)))
            ++objectNames_;
        if (startsWith(call, "glDelete"))
            --objectNames_;
        return isRefused;
    }

    bool mayGoUnreported() const
    {
        return std::any_of(row_.mayGoUnreported.begin(), row_.mayGoUnreported.end(),
                           [this](const std::string& start) { return startsWith(failedCall_, start); });
    }

    void expectNothingLeft() const
    {
        SCOPED_TRACE(failedCall_);
        EXPECT_FALSE(OGL::Library::IsInitialized());
        EXPECT_FALSE(OCL::Library::isInitialized());
        EXPECT_EQ(objectNames_, 0) << "OpenGL objects were not deleted, or deleted twice";
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
        expectNoWindowLeft(hooks_);

        int contextsLeft = 0;
        for (HGLRC context : std::exchange(ContextSpy::created, {}))
            contextsLeft += wglDeleteContext(context) ? 1 : 0;
        EXPECT_EQ(contextsLeft, failedCall_ == "DeleteContext" ? 1 : 0);
    }

    const Row& row_;
    int failingStep_;
    int calls_ = 0;
    std::string failedCall_;
    int objectNames_ = 0;
    Hooks hooks_;
    FakeOpenCL openCL_;
};

using Failure = ::testing::TestWithParam<Row>;

TEST_P(Failure, OfAnyStepLeavesNothingBehindAndTheLibraryWorking)
{
    const int steps = Attempt(GetParam(), kNoStep).steps();
    ASSERT_GE(steps, 10) << "The fault has lost its grip on the library";

    for (int step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step << " of " << steps);
        EXPECT_TRUE(Attempt(GetParam(), step).hasFailed());
    }
    EXPECT_EQ(Attempt(GetParam(), kNoStep).steps(), steps);
}

INSTANTIATE_TEST_SUITE_P(, Failure, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace QOR::Test
