#include "qor/qor_ogl/extensionator/TraceLine.h"

#include "qor/qor_ogl/extensionator/TokenName.h"

namespace QOR::OGL::internal {

std::ostream& operator<<(std::ostream& out, Token token)
{
    return out << QOROGLTokenName(token.value);
}

std::ostream& operator<<(std::ostream& out, Text text)
{
    // Inserting null would put the stream into a failed state, and lose the rest of the trace.
    return text.value ? out << text.value : out << Address{text.value};
}

void writeLineHead(std::ostream& out, const char* file, unsigned int line, const char* opening)
{
    out << printableFileName(file) << ":" << line << ": " << opening;
}

} // namespace QOR::OGL::internal
