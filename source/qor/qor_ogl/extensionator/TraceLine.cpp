#include "qor/qor_ogl/extensionator/TraceLine.h"

namespace QOR::OGL::internal {

TextWriter& operator<<(TextWriter& out, Token token)
{
    const std::string_view name = knownTokenName(token.value);
    return out << (name.empty() ? kUnknownToken : name);
}

TextWriter& operator<<(TextWriter& out, Text text)
{
    // Inserting null would put the stream into a failed state, and lose the rest of the trace.
    return text.value ? out << text.value : out << Address{text.value};
}

void writeLineHead(TextWriter& out, const char* file, unsigned int line, const char* opening)
{
    out << printableFileName(file) << ":" << line << ": " << opening;
}

} // namespace QOR::OGL::internal
