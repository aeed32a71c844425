#pragma once

// What the tracer and the recorders have in common: the argument notations that a plain insertion does not
// give. Nothing here allocates or changes a stream's settings.

#include "qor/qor_ogl/extensionator/TextWriter.h"

#include <cstdint>
#include <string_view>

namespace QOR::OGL::internal {

/// A pointer of any kind, written as 16 upper-case hexadecimal digits. What it points to is never read.
///
/// A stream's own pointer output differs between standard libraries, takes a pointer to bytes for text and
/// a pointer to a function for a bool.
struct Address {
    template <typename Pointee>
    explicit Address(Pointee* pointer) : value(reinterpret_cast<std::uintptr_t>(pointer))
    {}

    std::uint64_t value;
};

/// A float written so that no bit is lost: `makeFloat(-1073741824) /* -2 */`, with the bits as a signed int.
struct ExactFloat {
    float value;
};

/// A GLboolean, written as GL_FALSE for 0 and as GL_TRUE for every other byte.
struct Boolean {
    unsigned char value;
};

/// A GLhandleARB, written as `(GLhandleARB)3`.
struct Handle {
    unsigned int value;
};

/// What QOROGLTokenName gives a value without a name.
constexpr const char* kUnknownToken = "Unknown Token";

/// The name that QOROGLTokenName gives a value, or an empty text for a value without one.
std::string_view knownTokenName(unsigned int value);

TextWriter& operator<<(TextWriter& out, Address address);
TextWriter& operator<<(TextWriter& out, ExactFloat number);
TextWriter& operator<<(TextWriter& out, Boolean flag);
TextWriter& operator<<(TextWriter& out, Handle handle);

/// The caller's file name, or "Undefined" for null, whose insertion would put a stream into a failed state.
inline const char* printableFileName(const char* file)
{
    return file ? file : "Undefined";
}

} // namespace QOR::OGL::internal
