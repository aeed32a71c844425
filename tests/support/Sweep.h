#pragma once

#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"
#include "support/Call.h"

#include <functional>
#include <utility>

namespace QOR::Test {

/// Calls operation after operation of an interceptor, in the interface's order, with arguments that differ
/// from one another. Counts and extents are small, and pointers lead to zeros or to text, so a decorator may
/// read what they address. Whatever is at the bottom must return kAnswer, and the test fails if that does not
/// come back.
class Sweep {
public:
    /// No byte of it is 0 or 1, so a result that is cut or folded to a boolean shows.
    static constexpr Word kAnswer = 0xF1E2'D3C4'B5A6'9788;

    using Check = std::function<void(const Call& made)>;

    /// `afterEach` is told of every call once it has returned.
    Sweep(OGL::OpenGLInterceptor& target, Check afterEach) : target_(target), afterEach_(std::move(afterEach))
    {}

    /// The 336 operations of OpenGL 1.0 and 1.1. Generated.
    void callDirectOperations();
    /// The 2,087 operations of the function table. Generated.
    void callTableOperations();

private:
    template <class Result, class... Arguments>
    using Operation = Result (OGL::OpenGLInterceptor::*)(const char*, unsigned int, Arguments...);

    /// The argument at a position, which counts from 1.
    template <class Value>
    static Word Sample(unsigned int position)
    {
        if constexpr (std::is_convertible_v<Value, const char* const*>)
            return toWord(Texts(position));
        else if constexpr (std::is_same_v<Value, const char*>)
            return toWord(*Texts(position));
        else if constexpr (std::is_pointer_v<Value>)
            return toWord(Zeros(position));
        else if constexpr (std::is_floating_point_v<Value>)
            return toWord(static_cast<Value>(position + 0.1));
        else if constexpr (std::is_same_v<Value, int>)
            return position;
        else if constexpr (sizeof(Value) == 1)
            return 'A' + position;
        else // The top bit shows a value that is cut short on its way.
            return Word{1} << (8 * sizeof(Value) - 1) | position;
    }

    static const char* const* Texts(unsigned int position);
    static void* Zeros(unsigned int position);

    template <class Result, class... Arguments>
    void call(const char* name, Operation<Result, Arguments...> operation)
    {
        call(name, operation, std::index_sequence_for<Arguments...>());
    }

    template <class Result, class... Arguments, std::size_t... Index>
    void call(const char* name, Operation<Result, Arguments...> operation, std::index_sequence<Index...>)
    {
        const Call& made = begin(name, {Sample<Arguments>(Index + 1)...});
        if constexpr (std::is_void_v<Result>) {
            (target_.*operation)(made.file, made.line, fromWord<Arguments>(made.arguments[Index])...);
        } else {
            expectResult(toWord((target_.*operation)(made.file, made.line,
                                                     fromWord<Arguments>(made.arguments[Index])...)),
                         toWord(fromWord<Result>(kAnswer)));
        }
        afterEach_(made);
    }

    const Call& begin(const char* name, std::initializer_list<Word> arguments);
    void expectResult(Word returned, Word expected) const;

    OGL::OpenGLInterceptor& target_;
    Check afterEach_;
    Call current_;
};

/// Sweeps all 2,423 operations of a decorator that is off the chain. The test fails unless each reaches the
/// same operation below it, once, with its position and arguments, and returns that operation's result.
/// `afterEach` may check what else the decorator did with the call.
void expectEveryCallHandedOn(OGL::OpenGLInterceptorDecorator& decorator, const Sweep::Check& afterEach = {});

} // namespace QOR::Test
