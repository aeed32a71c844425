#include "qor/core/math/Half.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

namespace QOR {
namespace {

constexpr int kHalfMantissaBits = 10;
constexpr int kFloatMantissaBits = 23;
constexpr int kDroppedBits = kFloatMantissaBits - kHalfMantissaBits;
constexpr int kBiasDifference = 127 - 15;
// The exponent fields of infinity and NaN.
constexpr int kHalfTopExponent = 31;
constexpr int kFloatTopExponent = 255;
constexpr std::uint32_t kFloatHiddenBit = 1u << kFloatMantissaBits;
constexpr std::uint32_t kFloatMantissa = kFloatHiddenBit - 1;

/// A float's mantissa cut to a half's, ties away from zero. Added to an exponent field, it carries into it.
constexpr std::uint32_t roundMantissa(std::uint32_t mantissa)
{
    return (mantissa + (1u << (kDroppedBits - 1))) >> kDroppedBits;
}

/// The bits of the float that equals the half with these bits.
constexpr std::uint32_t widen(std::uint32_t bits)
{
    const std::uint32_t sign = bits >> 15 << 31;
    int exponent = bits >> kHalfMantissaBits & kHalfTopExponent;
    std::uint32_t mantissa = bits << kDroppedBits & kFloatMantissa;

    if (exponent == kHalfTopExponent)
        return sign | kFloatTopExponent << kFloatMantissaBits | mantissa;
    if (exponent == 0) {
        if (mantissa == 0)
            return sign;
        // A denormal half is a normal float.
        for (exponent = 1; mantissa < kFloatHiddenBit; --exponent)
            mantissa <<= 1;
    }
    return sign | (exponent + kBiasDifference) << kFloatMantissaBits | (mantissa & kFloatMantissa);
}

constexpr auto kFloatBits = [] {
    std::array<std::uint32_t, 1 << 16> table{};
    for (std::uint32_t bits = 0; bits < table.size(); ++bits)
        table[bits] = widen(bits);
    return table;
}();

/// From a float's sign and exponent to a half's, or 0 where the result may be denormal or may overflow.
constexpr auto kSignsAndExponents = [] {
    std::array<unsigned short, 1 << 9> table{};
    for (int sign = 0; sign < 2; ++sign) {
        for (int exponent = 1; exponent < kHalfTopExponent - 1; ++exponent)
            table[sign << 8 | (exponent + kBiasDifference)] =
                static_cast<unsigned short>(sign << 15 | exponent << kHalfMantissaBits);
    }
    return table;
}();

} // namespace

half::half(float f)
{
    std::uint32_t i = 0;
    std::memcpy(&i, &f, sizeof i);
    if (f == 0)
        bits_ = 0;
    else if (const unsigned short signAndExponent = eLut(i >> kFloatMantissaBits))
        bits_ = static_cast<unsigned short>(signAndExponent + roundMantissa(i & kFloatMantissa));
    else
        bits_ = static_cast<unsigned short>(convert(static_cast<int>(i)));
}

half half::round(unsigned int n) const
{
    if (n >= kHalfMantissaBits)
        return *this;
    const unsigned int unit = 1u << (kHalfMantissaBits - n);
    const unsigned int rounded = (magnitude() + unit / 2) & ~(unit - 1);
    return FromBits(rounded < kExponent ? (bits_ & kSign) | rounded : bits_ & ~(unit - 1));
}

short half::convert(int i)
{
    const auto bits = static_cast<std::uint32_t>(i);
    const int exponent = static_cast<int>(bits >> kFloatMantissaBits & kFloatTopExponent) - kBiasDifference;
    const std::uint32_t mantissa = bits & kFloatMantissa;
    if (exponent < -kHalfMantissaBits)
        return 0;

    std::uint32_t result = 0;
    if (exponent <= 0) {
        result = roundMantissa((mantissa | kFloatHiddenBit) >> (1 - exponent));
    } else if (exponent == kFloatTopExponent - kBiasDifference) {
        result = kExponent | mantissa >> kDroppedBits;
        // A NaN stays one when its whole payload is dropped.
        if (mantissa != 0 && result == kExponent)
            result |= 1;
    } else {
        result = (exponent << kHalfMantissaBits) + roundMantissa(mantissa);
        if (result >= kExponent) {
            overflow();
            result = kExponent;
        }
    }
    return static_cast<short>((bits >> 16 & kSign) | result);
}

float half::overflow()
{
    // Volatile, since the multiplications are made only for the condition that they raise.
    volatile float f = 1e10f;
    for (int i = 0; i < 10; ++i)
        f = f * f;
    return f;
}

half::uif half::toFloat(std::size_t i)
{
    return {kFloatBits[i]};
}

unsigned short half::eLut(std::size_t i)
{
    return kSignsAndExponents[i];
}

std::ostream& operator<<(std::ostream& os, half h)
{
    return os << float(h);
}

std::istream& operator>>(std::istream& is, half& h)
{
    float f = 0;
    // A number beyond the range of float fails the stream too, but leaves the largest float behind.
    h = is >> f ? f : 0;
    return is;
}

} // namespace QOR
