/*
 * Normalizes arrays of float4 or divides them by w, in portable loops and in SSE loops that take
 * one vector per step. Both SSE normalizers go through scaleByLength(), which hands each squared
 * length to a lambda and multiplies the vector by the factor that comes back. No function here
 * calls SupportsSSE() itself, so the choice of form rests with the caller.
 */
#include "qor/core/math/VectorArrays.h"

#include <limits>
#include <xmmintrin.h>

#if __has_include(<cpuid.h>)
#include <cpuid.h>
#else
#include <intrin.h>
#endif

namespace QOR {
namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

/// (x² + z²) + (y² + w²) in the lowest lane.
__m128 squaredLength(__m128 v)
{
    const __m128 squares = _mm_mul_ps(v, v);
    // The move brings z² and w² down to the two lowest lanes, beside x² and y².
    const __m128 pairs = _mm_add_ps(squares, _mm_movehl_ps(squares, squares));
    return _mm_add_ss(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(1, 1, 1, 1)));
}

/// Multiplies each vector by the lowest lane of what `factorOf` makes of its squared length.
template <typename Factor>
void scaleByLength(float4* first, const float4* last, Factor factorOf)
{
    for (; first != last; ++first) {
        // Aligned loads and stores fault on other addresses, and the type float4 alone does not
        // guarantee 16 bytes.
        const __m128 v = _mm_load_ps(first->begin());
        const __m128 factor = factorOf(squaredLength(v));
        _mm_store_ps(first->begin(), _mm_mul_ps(v, _mm_shuffle_ps(factor, factor, _MM_SHUFFLE(0, 0, 0, 0))));
    }
}

} // namespace

bool SupportsSSE()
{
    constexpr int kFeatureLeaf = 1;
    constexpr int kEdx = 3;
    constexpr int kSse2Bit = 26;
    int registers[4];
#ifdef __cpuid_count
    __cpuid_count(kFeatureLeaf, 0, registers[0], registers[1], registers[2], registers[kEdx]);
#else
    __cpuidex(registers, kFeatureLeaf, 0);
#endif
    return (registers[kEdx] & (1 << kSse2Bit)) != 0;
}

void Normalize(float4* first, const float4* last)
{
    for (; first != last; ++first)
        normalize(*first);
}

void NormalizeSSE(float4* first, const float4* last)
{
    scaleByLength(first, last, [](__m128 square) {
        // The comparison yields all ones or all zeros, so the AND keeps the reciprocal or turns it
        // into 0, including the infinite one of a zero vector.
        const __m128 longEnough = _mm_cmpge_ss(square, _mm_set_ss(kEpsilon));
        return _mm_and_ps(longEnough, _mm_div_ss(_mm_set_ss(1), _mm_sqrt_ss(square)));
    });
}

void NormalizeFastSSE(float4* first, const float4* last)
{
    scaleByLength(first, last, [](__m128 square) { return _mm_rsqrt_ss(square); });
}

void Homogenize(float4* first, const float4* last)
{
    for (; first != last; ++first) {
        const float w = first->w;
        // A zero, negative or NaN w fails this test too, and the vector stays as it is.
        if (w > kEpsilon)
            *first = {first->x / w, first->y / w, first->z / w, 1};
    }
}

void HomogenizeSSE(float4* first, const float4* last)
{
    for (; first != last; ++first) {
        if (first->w > kEpsilon) {
            // One division serves all lanes; w is multiplied along with the rest rather than set
            // to 1.
            const __m128 reciprocal = _mm_div_ps(_mm_set1_ps(1), _mm_set1_ps(first->w));
            _mm_store_ps(first->begin(), _mm_mul_ps(_mm_load_ps(first->begin()), reciprocal));
        }
    }
}

} // namespace QOR
