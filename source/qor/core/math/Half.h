#pragma once

#include "qor/Export.h"

#include <cstddef>
#include <iosfwd>

namespace QOR {

/// A number in the IEEE 754 half-precision format. It compares and computes as the float that it converts to.
///
/// Conversion from float rounds to nearest with ties away from zero and never gives a negative zero. From a
/// magnitude of 65520 it gives infinity and raises the floating-point overflow condition.
class QOR_API half {
public:
    /// The same 32 bits as an integer and as a float.
    union uif {
        unsigned int i;
        float f;
    };

    /// Leaves the value unset.
    half() = default;
    /// The nearest half; see above.
    half(float f);
    half& operator=(float f) { return *this = half(f); }

    /// The exact value.
    operator float() const { return toFloat(bits_).f; }

    /// Keeps `n` of the ten mantissa bits, rounding ties away from zero. Where rounding would reach
    /// infinity, and for a NaN, the other bits are cut off instead.
    half round(unsigned int n) const;

    /// Inverts the sign bit, also of a zero or a NaN.
    half operator-() const { return FromBits(bits_ ^ kSign); }

    /// @name Arithmetic
    /// Computes once in float and converts the result back.
    /// @{
    half& operator+=(half h) { return *this += float(h); }
    half& operator-=(half h) { return *this -= float(h); }
    half& operator*=(half h) { return *this *= float(h); }
    half& operator/=(half h) { return *this /= float(h); }
    half& operator+=(float f) { return *this = float(*this) + f; }
    half& operator-=(float f) { return *this = float(*this) - f; }
    half& operator*=(float f) { return *this = float(*this) * f; }
    half& operator/=(float f) { return *this = float(*this) / f; }
    /// @}

    /// @name Classification
    /// A half is exactly one of zero, denormalized, normalized, infinite and NaN; the first three are finite.
    /// @{
    bool isFinite() const { return magnitude() < kExponent; }
    bool isNormalized() const { return isFinite() && magnitude() > kMantissa; }
    bool isDenormalized() const { return !isZero() && magnitude() <= kMantissa; }
    bool isZero() const { return magnitude() == 0; }
    bool isNan() const { return magnitude() > kExponent; }
    bool isInfinity() const { return magnitude() == kExponent; }
    /// Whether the sign bit is set, also for a zero or a NaN.
    bool isNegative() const { return (bits_ & kSign) != 0; }
    /// @}

    /// The infinities.
    static half posInf() { return FromBits(kExponent); }
    static half negInf() { return FromBits(kSign | kExponent); }
    /// A quiet and a signalling NaN.
    static half qNan() { return FromBits(kExponent | kMantissa); }
    static half sNan() { return FromBits(kExponent | kMantissa >> 1); }

    /// The bit pattern: a sign, five bits of exponent and ten of mantissa.
    unsigned short bits() const { return bits_; }
    void setBits(unsigned short b) { bits_ = b; }

private:
    enum Field : unsigned int { kSign = 0x8000, kExponent = 0x7c00, kMantissa = 0x03ff };

    static half FromBits(unsigned int b)
    {
        half h;
        h.bits_ = static_cast<unsigned short>(b);
        return h;
    }
    unsigned int magnitude() const { return bits_ & ~kSign; }

    static short convert(int i);
    static float overflow();
    static uif toFloat(std::size_t i);
    static unsigned short eLut(std::size_t i);

    unsigned short bits_;
};

/// Writes the value as a float.
QOR_API std::ostream& operator<<(std::ostream& os, half h);
/// Reads a float and converts it. The half becomes 0 if that fails.
QOR_API std::istream& operator>>(std::istream& is, half& h);

} // namespace QOR
