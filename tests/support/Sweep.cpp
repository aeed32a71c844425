/*
 * Checks that a decorator hands calls on unchanged. A recording PassThrough is linked below it
 * while the sweep lasts, and after each call its log is compared with the Call from begin(). The
 * static buffers outlive the sweep, so pointers into them stay valid.
 */
#include "support/Sweep.h"

#include "qor/core/utility/ScopeExit.h"
#include "support/PassThrough.h"

#include <gtest/gtest.h>

#include <tuple>

namespace QOR::Test {

const char* const* Sweep::Texts(unsigned int position)
{
    static const std::vector<const char*> texts(64, "text");
    return &texts.at(position);
}

void* Sweep::Zeros(unsigned int position)
{
    static std::vector<Word> zeros(8192);
    return &zeros.at(position);
}

const Call& Sweep::begin(const char* name, std::initializer_list<Word> arguments)
{
    // The old line is read before the assignment, so each call carries the next line number.
    current_ = {name, arguments, "Sweep.cpp", current_.line + 1};
    return current_;
}

void Sweep::expectResult(Word returned, Word expected) const
{
    EXPECT_EQ(returned, expected) << "The result of " << current_.name;
}

void expectEveryCallHandedOn(OGL::OpenGLInterceptorDecorator& decorator, const Sweep::Check& afterEach)
{
    PassThrough bottom(nullptr);
    bottom.answers = [](const Call&) { return Sweep::kAnswer; };
    // Declared after bottom, so it relinks before bottom is destroyed.
    ScopeExit relink([&decorator, next = decorator.interceptor()] { decorator.setInterceptor(next); });
    decorator.setInterceptor(&bottom);

    std::size_t count = 0;
    Sweep sweep(decorator, [&](const Call& made) {
        const auto fields = [](const Call& call) {
            return std::tie(call.name, call.arguments, call.file, call.line);
        };
        ++count;
        // Emptying the log lets the size check below count this call alone.
        const std::vector<Call> received = std::exchange(bottom.calls, {});
        ASSERT_EQ(received.size(), 1u) << made.name;
        EXPECT_EQ(fields(received.front()), fields(made));
        if (afterEach)
            afterEach(made);
    });
    sweep.callDirectOperations();
    sweep.callTableOperations();
    EXPECT_EQ(count, 2423u);
}

} // namespace QOR::Test
