#include "qor/qor_ogl/extensionator/Notation.h"

#include "qor/qor_ogl/extensionator/TokenName.h"

#include <cstring>

namespace QOR::OGL::internal {

std::ostream& operator<<(std::ostream& out, Address address)
{
    constexpr int kDigitCount = 16;
    char digits[kDigitCount + 1] = {};
    for (int place = kDigitCount - 1; place >= 0; --place, address.value /= 16)
        digits[place] = "0123456789ABCDEF"[address.value % 16];
    return out << digits;
}

std::ostream& operator<<(std::ostream& out, ExactFloat number)
{
    std::int32_t bits = 0;
    std::memcpy(&bits, &number.value, sizeof bits);
    return out << "makeFloat(" << bits << ") /* " << number.value << " */";
}

std::ostream& operator<<(std::ostream& out, Boolean flag)
{
    return out << QOROGLBoolToString(flag.value);
}

std::ostream& operator<<(std::ostream& out, Handle handle)
{
    return out << "(GLhandleARB)" << handle.value;
}

} // namespace QOR::OGL::internal
