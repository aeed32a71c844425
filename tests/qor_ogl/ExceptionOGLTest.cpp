/*
 * Checks that an OpenGL exception cloned through its base class keeps its type, error number and
 * texts, and that a clone without memory is null instead of a second exception.
 */
#include "qor/qor_ogl/ExceptionOGL.h"

#include "qor/core/utility/ScopedPtr.h"
#include "qor/platform/OpenGL.h"
#include "support/Hooks.h"

#include <gtest/gtest.h>

namespace QOR::Test {
namespace {

using OGL::ExceptionOGL;

TEST(ExceptionOGL, ClonesThroughTheHooksWithItsErrorNumber)
{
    Hooks hooks;
    const ExceptionOGL error("Scene.cpp", 7, nullptr, GL_INVALID_OPERATION);
    const ExceptionBase& base = error;

    const ScopedPtr<ExceptionBase> clone(base.clone());
    const auto* copy = dynamic_cast<const ExceptionOGL*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(hooks.liveBlocks(), 1u);
    EXPECT_EQ(copy->errorNumber(), GLenum{GL_INVALID_OPERATION});
    EXPECT_STREQ(copy->file(), "Scene.cpp");
    EXPECT_EQ(copy->line(), 7);
    // A null message is replaced by this text, so callers can print the message without a check.
    EXPECT_STREQ(copy->message(), "Undefined");
    EXPECT_STREQ(copy->what(), "QOR logical exception");

    // No allocation may succeed from here on.
    hooks.failAfter(0);
    EXPECT_EQ(base.clone(), nullptr);
}

} // namespace
} // namespace QOR::Test
