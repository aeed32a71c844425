// As <windows.h> defines them; the header has to survive that.
#include <ostream>
// A function-like macro rewrites any plain use of its name before a parenthesis, members and
// std::min included. The stream header comes before the definitions so that it is not hit itself.
#define min(a, b) ((a) < (b) ? (a) : (b))
#define max(a, b) ((a) > (b) ? (a) : (b))
#include "qor/core/math/Vector.h"
#undef min
#undef max

#include "qor/core/math/VectorArrays.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <sstream>

namespace QOR::Test {
namespace {

/// Exact, and unlike == it tells a NaN and the sign of a zero.
template <typename V>
std::string textOf(const V& v)
{
    std::ostringstream os;
    // Nine significant digits are enough to tell any two floats apart.
    os.precision(9);
    os << v;
    return os.str();
}

TEST(Vector, ComputesByComponentAndWrapsAround)
{
    EXPECT_EQ(textOf(float3() + float3(1) - 2 * float3(0.25f, 0, 1.5f)), "(0.5, 1, -2)");
    EXPECT_EQ(float4(1, 2, 3, 4) * float4(2) / float4(4, 2, 1, 8), float4(0.5f, 2, 6, 1));
    // Division truncates towards zero, so -7 / 2 is -3 and the remainder takes the sign of the
    // dividend.
    EXPECT_EQ(int2(-7, 7) / int2(2), int2(-3, 3));
    EXPECT_EQ(int2(-7, 7) % int2(2), int2(-1, 1));
    EXPECT_EQ(int3(INT_MAX, 1, 2) + int3(1), int3(INT_MIN, 2, 3));
    EXPECT_EQ(int4(INT_MIN, 1, 2, 3) - int4(1), int4(INT_MAX, 0, 1, 2));
    // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(int2(1 << 16, -3) * int2(1 << 16, 2), int2(0, -6));
    // The remainder binds first and gives (0, 3). SIZE_MAX + 3 then wraps to 2.
    EXPECT_EQ(textOf(size2(SIZE_MAX, SIZE_MAX) + size2(0, 8) % size2(5)), "(18446744073709551615, 2)");

    // Taking the address needs a definition to link against, and volatile keeps the compiler from
    // folding the read away.
    const std::size_t* volatile exported = &int4::dimension;
    EXPECT_EQ(*exported, 4u);
}

TEST(Vector, ComparisonsPassOverNaNAndTheSignOfZero)
{
    EXPECT_TRUE(float2(1, NAN) != float2(1, NAN));
    EXPECT_TRUE(float2(0, 0) == float2(-0.f, 0));
    // NaN is neither less nor greater than 0, so the second components decide, 1 < 2.
    EXPECT_TRUE(float2(NAN, 1) < float2(0, 2));
    EXPECT_TRUE(int2(-1, 5) < int2(0, 0));
    EXPECT_FALSE(int3(1, 3, 0) < int3(1, 2, 9));
    EXPECT_FALSE(size2(1, 2) < size2(1, 2));

    float4 low(NAN, 1, 0, 1);
    // A component changes only if the other is strictly less. NaN on either side and -0 against 0
    // leave it as it was, so just the last one moves.
    low.min({0, NAN, -0.f, -1});
    EXPECT_EQ(textOf(low), "(nan, 1, 0, -1)");
    float4 high(NAN, 1, -0.f, 1);
    high.max({0, NAN, 0, 2});
    EXPECT_EQ(textOf(high), "(nan, 1, -0, 2)");
}

TEST(Vector, GeometryIsExactToTheBit)
{
    EXPECT_EQ(dot(float3(1, 2, 3), float3(4, 5, 6)), 32);
    // A float near 1e8 cannot take up a 1, so the first two terms give 1e8, the third gives 0 and
    // the last gives 1. Adding in pairs would give 0.
    EXPECT_EQ(dot(float4(1e8f, 1, -1e8f, 1), float4(1)), 1) << "summed in order";
    EXPECT_EQ(cross({1, 2, 3}, {4, 5, 7}), float3(-1, 5, -3));
    EXPECT_EQ(norm(float2(3, 4)), 5);

    float2 v(3, 4);
    normalize(v);
    EXPECT_EQ(v, float2(0.6f, 0.8f));
    // The squares, near 1e-60, underflow to 0 in float. The vector is then scaled to zero, keeping
    // its signs, instead of being divided by 0.
    float3 tiny(1e-30f, -1e-30f, 0);
    normalize(tiny);
    EXPECT_EQ(textOf(tiny), "(0, -0, 0)");
}

using ArrayFunction = void (*)(float4*, const float4*);

/// The function's result for the middle of an array whose other elements it must leave alone.
float4 apply(ArrayFunction function, const float4& v)
{
    // The SSE forms need 16-byte alignment. The first call has an empty range and must write
    // nothing; the second covers the middle two elements, its end being exclusive.
    alignas(16) float4 array[] = {float4(7), v, v, float4(7)};
    function(array, array);
    function(array + 1, array + 3);
    EXPECT_EQ(textOf(array[1]), textOf(array[2]));
    EXPECT_EQ(array[0], float4(7));
    EXPECT_EQ(array[3], float4(7));
    return array[1];
}

TEST(VectorArrays, EachFormKeepsItsOwnThresholdAndRounding)
{
    ASSERT_TRUE(SupportsSSE());
    // The length 2^-12 separates the two forms: Normalize scales it to 1, while NormalizeSSE
    // multiplies by 0, which also turns {1, NaN} into {0, NaN}. A w of 41 separates the
    // homogenizing pair, as the SSE form ends one float below 1.
    const struct {
        ArrayFunction function;
        float4 input, expected;
    } cases[] = {
        {Normalize, {0, 3, 0, 4}, {0, 0.6f, 0, 0.8f}},
        {NormalizeSSE, {0, 3, 0, 4}, {0, 0.6f, 0, 0.8f}},
        {NormalizeSSE, {2, -2, 2, -2}, {0.5f, -0.5f, 0.5f, -0.5f}},
        {Normalize, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {Normalize, {0x1p-12f, 0, 0, 0}, {1, 0, 0, 0}},
        {NormalizeSSE, {-0x1p-12f, 0, 0, 0}, {-0.f, 0, 0, 0}},
        {NormalizeSSE, {1, NAN, 0, 0}, {0, NAN, 0, 0}},
        {Homogenize, {2, 4, 6, 2}, {1, 2, 3, 1}},
        {HomogenizeSSE, {2, 4, 6, 2}, {1, 2, 3, 1}},
        {Homogenize, {0, 0, 0, 41}, {0, 0, 0, 1}},
        {HomogenizeSSE, {0, 0, 0, 41}, {0, 0, 0, 0.99999994f}},
    };
    for (const auto& [function, input, expected] : cases)
        EXPECT_EQ(textOf(apply(function, input)), textOf(expected)) << input;

    // A w that is not greater than FLT_EPSILON, NaN included, leaves the vector as it was.
    for (const float w : {0.f, -1.f, FLT_EPSILON, NAN}) {
        for (const ArrayFunction function : {Homogenize, HomogenizeSSE})
            EXPECT_EQ(textOf(apply(function, {1, 2, 3, w})), textOf(float4(1, 2, 3, w)));
    }

    // The fast form may be off by 1.5 * 2^-12, about 0.00037, and has no threshold for a zero
    // vector, which becomes NaN.
    EXPECT_LE(norm(apply(NormalizeFastSSE, {0, 3, 0, 4}) - float4(0, 0.6f, 0, 0.8f)), 0x1.8p-12f);
    EXPECT_TRUE(std::isnan(apply(NormalizeFastSSE, float4()).x));
}

} // namespace
} // namespace QOR::Test
