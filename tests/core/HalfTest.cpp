#include "qor/core/math/Half.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

namespace QOR::Test {
namespace {

half halfOf(unsigned int bits)
{
    half h;
    h.setBits(static_cast<unsigned short>(bits));
    return h;
}

template <typename To, typename From>
To bitCast(From from)
{
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

/// The value of a pattern without its sign, by arithmetic. Infinity's pattern continues the series: 65536.
float magnitudeOf(unsigned int bits)
{
    const int exponent = bits / 1024 % 32;
    const int mantissa = bits % 1024;
    return exponent == 0 ? std::ldexp(float(mantissa), -24)
                         : std::ldexp(float(1024 + mantissa), exponent - 25);
}

TEST(Half, EveryPatternHasItsExactValueAndClass)
{
    for (unsigned int bits = 0; bits <= 0xffff; ++bits) {
        const half h = halfOf(bits);
        const float magnitude = magnitudeOf(bits);
        const bool negative = bits >= 0x8000;
        const std::uint32_t expected =
            magnitude < 65536 ? bitCast<std::uint32_t>(magnitude) : 0x7f800000 + bits % 1024 * 8192;
        ASSERT_EQ(bitCast<std::uint32_t>(float(h)), expected + (negative ? 0x80000000 : 0)) << bits;

        ASSERT_EQ(h.isNegative(), negative) << bits;
        ASSERT_EQ(h.isZero(), magnitude == 0) << bits;
        ASSERT_EQ(h.isDenormalized(), magnitude > 0 && magnitude < 0x1p-14f) << bits;
        ASSERT_EQ(h.isNormalized(), magnitude >= 0x1p-14f && magnitude < 65536) << bits;
        ASSERT_EQ(h.isFinite(), magnitude < 65536) << bits;
        ASSERT_EQ(h.isInfinity(), magnitude == 65536) << bits;
        ASSERT_EQ(h.isNan(), magnitude > 65536) << bits;
        ASSERT_EQ(half(float(h)).bits(), h.isZero() ? 0 : bits);
    }
}

TEST(Half, EveryTieRoundsAwayFromZeroAndTheFloatBelowItTowardsZero)
{
    for (unsigned int bits = 0; bits < 0x7c00; ++bits) {
        const float tie = (magnitudeOf(bits) + magnitudeOf(bits + 1)) / 2;
        const float below = std::nextafter(tie, 0.f);
        ASSERT_EQ(half(tie).bits(), bits + 1);
        ASSERT_EQ(half(below).bits(), bits);
        ASSERT_EQ(half(-tie).bits(), 0x8000 + bits + 1);
        ASSERT_EQ(half(-below).bits(), bits == 0 ? 0 : 0x8000 + bits);
    }
}

TEST(Half, OnlyAFiniteValueThatIsTooLargeRaisesOverflow)
{
    const struct {
        float value;
        unsigned short bits;
        bool overflows;
    } cases[] = {
        {65519, 0x7bff, false},
        {65520, 0x7c00, true},
        {-1e38f, 0xfc00, true},
        {-INFINITY, 0xfc00, false},
        {bitCast<float>(0x7f800001), 0x7c01, false},
    };
    for (const auto& [value, bits, overflows] : cases) {
        std::feclearexcept(FE_OVERFLOW);
        EXPECT_EQ(half(value).bits(), bits);
        EXPECT_EQ(std::fetestexcept(FE_OVERFLOW) != 0, overflows) << value;
    }
}

TEST(Half, RoundShortensTheMantissaWithoutReachingInfinity)
{
    const struct {
        unsigned int bits, kept, expected;
    } cases[] = {{0x3dff, 1, 0x3e00}, {0x3e00, 0, 0x4000}, {0xbdff, 0, 0xbc00}, {0x7bff, 9, 0x7bfe},
                 {0xfbff, 0, 0xf800}, {0x7fff, 0, 0x7c00}, {0x8001, 0, 0x8000}, {0x3dff, 10, 0x3dff}};
    for (const auto& [bits, kept, expected] : cases)
        EXPECT_EQ(halfOf(bits).round(kept).bits(), expected) << bits;
}

TEST(Half, ComputesAndStreamsAsAFloat)
{
    half h = 1.f;
    EXPECT_EQ((((h += half(5)) -= half(2)) *= half(3)) /= half(-8), -1.5f);
    EXPECT_EQ((h *= 0.f).bits(), 0);
    EXPECT_EQ((-h).bits(), 0x8000);
    EXPECT_EQ(half::posInf().bits(), 0x7c00);
    EXPECT_EQ(half::negInf().bits(), 0xfc00);
    EXPECT_EQ(half::qNan().bits(), 0x7fff);
    EXPECT_EQ(half::sNan().bits(), 0x7dff);

    std::stringstream stream;
    stream << half(0.5f);
    EXPECT_EQ(stream.str(), "0.5");
    stream >> h;
    EXPECT_EQ(h, 0.5f);
    for (const char* bad : {"", "x", "1e99"}) {
        h = 1.f;
        EXPECT_FALSE(std::istringstream(bad) >> h);
        EXPECT_EQ(h.bits(), 0) << bad;
    }
}

} // namespace
} // namespace QOR::Test
