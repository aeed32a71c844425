#include "qor/qor_ogl/extensionator/TokenName.h"

#include "qor/qor_ogl/extensionator/Notation.h"

#include <algorithm>
#include <iterator>

namespace {

struct Token {
    unsigned int value;
    std::string_view name;
};

/// In ascending order of the values, which the generator checks.
constexpr Token kTokens[] = {
#include "qor/qor_ogl/extensionator/TokenNames.inc"
};

} // namespace

namespace QOR::OGL::internal {

std::string_view knownTokenName(unsigned int value)
{
    const auto isBelow = [](const Token& token, unsigned int wanted) { return token.value < wanted; };
    const Token* token = std::lower_bound(std::begin(kTokens), std::end(kTokens), value, isBelow);
    return token != std::end(kTokens) && token->value == value ? token->name : std::string_view();
}

} // namespace QOR::OGL::internal

const char* QOROGLTokenName(unsigned int value)
{
    // Each name is a whole literal, so it ends in a NUL.
    const std::string_view name = QOR::OGL::internal::knownTokenName(value);
    return name.empty() ? QOR::OGL::internal::kUnknownToken : name.data();
}

const char* QOROGLBoolToString(unsigned char value)
{
    return value != 0 ? "GL_TRUE" : "GL_FALSE";
}
