#include "qor/qor_ogl/extensionator/Notation.h"

#include "qor/qor_ogl/extensionator/TokenName.h"

#include <cstring>

namespace QOR::OGL::internal {

TextWriter& operator<<(TextWriter& out, Address address)
{
    constexpr int kDigitCount = 16;
    char digits[kDigitCount];
    for (int place = kDigitCount - 1; place >= 0; --place, address.value /= 16)
        digits[place] = "0123456789ABCDEF"[address.value % 16];
    return out << std::string_view(digits, kDigitCount);
}

TextWriter& operator<<(TextWriter& out, ExactFloat number)
{
    std::int32_t bits = 0;
    std::memcpy(&bits, &number.value, sizeof bits);
    return out << "makeFloat(" << bits << ") /* " << number.value << " */";
}

TextWriter& operator<<(TextWriter& out, Boolean flag)
{
    return out << QOROGLBoolToString(flag.value);
}

TextWriter& operator<<(TextWriter& out, Handle handle)
{
    return out << "(GLhandleARB)" << handle.value;
}

} // namespace QOR::OGL::internal
