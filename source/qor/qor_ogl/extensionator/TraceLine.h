#pragma once

// The line that OpenGLTracer writes for a call, and the notations that only a trace uses.

#include "qor/qor_ogl/extensionator/Notation.h"

#include <ostream>

namespace QOR::OGL::internal {

/// A GLenum, written as QOROGLTokenName names it.
struct Token {
    unsigned int value;
};

/// A NUL-terminated input string, written without quotes. A null one is written as an address.
struct Text {
    const char* value;
};

TextWriter& operator<<(TextWriter& out, Token token);
TextWriter& operator<<(TextWriter& out, Text text);

/// Writes what stands before a call's arguments. `opening` is the entry point's name and its "(".
void writeLineHead(TextWriter& out, const char* file, unsigned int line, const char* opening);

template <typename First, typename... Rest>
void writeArguments(TextWriter& out, First first, Rest... rest)
{
    out << first;
    ((out << ", " << rest), ...);
}

/// Writes `file:line: glName(a, b)` and a line feed.
template <typename... Arguments>
void writeLine(std::ostream& stream, const char* file, unsigned int line, const char* opening,
               Arguments... arguments)
{
    TextWriter out(stream);
    writeLineHead(out, file, line, opening);
    if constexpr (sizeof...(arguments) > 0)
        writeArguments(out, arguments...);
    out << ")\n";
    out.finish();
}

} // namespace QOR::OGL::internal
