#include "qor/qor_ogl/extensionator/TokenName.h"

#include <algorithm>
#include <iterator>

namespace {

struct Token {
    unsigned int value;
    const char* name;
};

/// In ascending order of the values, which the generator checks.
constexpr Token kTokens[] = {
#include "qor/qor_ogl/extensionator/TokenNames.inc"
};

} // namespace

const char* QOROGLTokenName(unsigned int value)
{
    const auto isBelow = [](const Token& token, unsigned int wanted) { return token.value < wanted; };
    const Token* token = std::lower_bound(std::begin(kTokens), std::end(kTokens), value, isBelow);
    return token != std::end(kTokens) && token->value == value ? token->name : "Unknown Token";
}

const char* QOROGLBoolToString(unsigned char value)
{
    return value != 0 ? "GL_TRUE" : "GL_FALSE";
}
