#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopedPtr.h"

#include "support/Hooks.h"
#include "support/Throws.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace QOR::Test {
namespace {

std::string textOf(const ExceptionBase& e)
{
    std::ostringstream os;
    os << e;
    return os.str();
}

TEST(Exception, WritesItselfAndClonesWithItsDynamicType)
{
    const auto check = [](const ExceptionBase& e, const char* text) {
        EXPECT_EQ(textOf(e), text);

        Hooks hooks;
        const ScopedPtr<ExceptionBase> copy(e.clone());
        EXPECT_EQ(hooks.liveBlocks(), 1u);
        EXPECT_EQ(typeid(*copy), typeid(e));
        EXPECT_EQ(textOf(*copy), text);

        hooks.failAfter(0);
        EXPECT_EQ(e.clone(), nullptr);
    };
    check(ExceptionBase(), "QOR exception");
    check(ExceptionBase(""), "");
    check(LogicalException(), "QOR logical exception Undefined:0 (Undefined)");
    check(LogicalException(nullptr, 5, nullptr), "QOR logical exception Undefined:5 (Undefined)");
    check(InternalException("f", -1, "m"), "QOR Internal exception f:-1 (m)");
}

TEST(Assertion, ReportsItsConditionAsWrittenAndItsPosition)
{
    const int* pointer = nullptr;
    const int line = __LINE__ + 1;
    const auto e = thrownBy<InternalException>([&] { QOR_ASSERT(pointer != NULL); });
    EXPECT_STREQ(e.message(), "pointer != NULL");
    EXPECT_STREQ(e.file(), __FILE__);
    EXPECT_EQ(e.line(), line);

    EXPECT_EQ(messageOf([&] { QOR_ENFORCE(pointer != NULL); }), "Enforce pointer != NULL");
    EXPECT_EQ(messageOf([] { QOR_ASSERT(!"Never."); }), "!\"Never.\"");
    EXPECT_EQ(messageOf([] { QOR_THROW_MSG("error " << 87); }), "error 87");
    EXPECT_NO_THROW(QOR_ASSERT(pointer == NULL));
}

} // namespace
} // namespace QOR::Test
