// What may be done on several threads at once. These tests say the most under the thread sanitizer.

#include "qor/ogl.h"
#include "support/ContextFixture.h"
#include "support/Together.h"

#include <gmock/gmock.h>

#include <array>

namespace QOR::Test {
namespace {

using namespace OGL;
using testing::Each;

TEST(StartingTogether, OneThreadInitializesAndTheOthersAreRefused)
{
    const Core::AutoInitializer core;
    for (int round = 0; round < 20; ++round) {
        const auto succeeded = together([](unsigned int) {
            try {
                Library::Initialize();
                return true;
            } catch (const InternalException&) {
                return false;
            }
        });
        EXPECT_THAT(succeeded, testing::Contains(true).Times(1));
        Library::Terminate();
    }
}

TEST(StartingTogether, AllThreadsGetTheSameTerminalsAndTheSameNullManager)
{
    for (int round = 0; round < 100; ++round) {
        const auto terminals = together([](unsigned int) {
            return std::pair(WGLInterceptor::Instance(), OpenGLInterceptor::Instance());
        });
        EXPECT_THAT(terminals, Each(std::pair(WGLInterceptor::Instance(), OpenGLInterceptor::Instance())));

        const auto managers = together([](unsigned int) {
            Library::InitializeIfNecessary();
            return ExtensionManager::Instance();
        });
        EXPECT_THAT(managers, Each(ExtensionManager::Instance()));

        Library::Terminate();
        Core::Library::Terminate();
    }
}

using CallingTogether = LibraryFixture;

TEST_F(CallingTogether, EachThreadReachesItsOwnContextAndGetsItsOwnErrors)
{
    const std::array<ContextOffscreen, kThreads> contexts{ContextOffscreen(), ContextOffscreen(),
                                                          ContextOffscreen(), ContextOffscreen()};
    const ExtensionManager* manager = ExtensionManager::Instance(&contexts[0]);
    constexpr int kRounds = 2000;

    const auto errors = together([&](unsigned int index) {
        const ContextOffscreen& context = contexts[index];
        const ScopedContextWrapper releaseAfterwards;
        context.makeCurrent();

        int caught = 0;
        for (int round = 0; round < kRounds; ++round) {
            // The registry changes under the other threads' lookups.
            ExtensionManager::UnRegisterContext(context);
            EXPECT_FALSE(ExtensionManager::Instance()->isSupported(GL_VERSION_2_0));
            ExtensionManager::RegisterContext(context);
            EXPECT_EQ(ExtensionManager::Instance(), manager);

            GLint unit = 0;
            QOR_GL_CALL(ActiveTexture, GL_TEXTURE0 + index);
            QOR_GL_CALL(GetIntegerv, GL_ACTIVE_TEXTURE, &unit);
            EXPECT_EQ(unit, static_cast<GLint>(GL_TEXTURE0 + index));
            try {
                QOR_GL_CALL(BlendEquation, index == 0 ? GL_NONE : GL_FUNC_ADD);
            } catch (const ExceptionOGL&) {
                ++caught;
            }
        }
        return caught;
    });
    EXPECT_THAT(errors, testing::ElementsAre(kRounds, 0, 0, 0));
}

} // namespace
} // namespace QOR::Test
