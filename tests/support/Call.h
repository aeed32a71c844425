#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace QOR::Test {

/// The bits of an OpenGL argument or result of any type, padded with zeros.
using Word = std::uint64_t;

template <class Value>
Word toWord(Value value)
{
    Word word = 0;
    std::memcpy(&word, &value, sizeof(Value)); // NOLINT(bugprone-sizeof-expression): pointers too
    return word;
}

template <class Value>
Value fromWord([[maybe_unused]] Word word)
{
    if constexpr (!std::is_void_v<Value>) {
        Value value;
        std::memcpy(&value, &word, sizeof(Value)); // NOLINT(bugprone-sizeof-expression): pointers too
        return value;
    }
}

/// One OpenGL call, as it was made or received.
struct Call {
    std::string name; ///< The entry point, as in "glBindTexture".
    std::vector<Word> arguments;
    const char* file = nullptr;
    unsigned int line = 0;
};

} // namespace QOR::Test
