/*
 * Computes dot products, lengths, unit vectors and cross products, with shared templates behind
 * the overloads. Normalizing relies on norm(), which is the root of a vector's dot product with
 * itself, so a change to sumOfProducts() alters the results of all three.
 */
#include "qor/core/math/Vector.h"

#include <cmath>

namespace QOR {
namespace {

// begin() treats a vector as an array of its components, so padding or an extra member would break
// indexing; this stops the build instead.
template <typename... V>
constexpr bool kArePacked = ((std::is_standard_layout_v<V> && sizeof(V) == V::dimension * sizeof(V::x)) &&
                             ...);
static_assert(kArePacked<float2, float3, float4, int2, int3, int4, size2>);

// These stay inside the library, where no host's compiler can fuse their products and sums.

template <typename V>
float sumOfProducts(const V& a, const V& b)
{
    const V products = a * b;
    float sum = 0;
    for (const float product : products)
        sum += product;
    return sum;
}

template <typename V>
void scaleToUnitLength(V& v)
{
    const float length = norm(v);
    // A zero length serves as the factor itself, which avoids 1 / 0. For (3, 4) the length is 5
    // and the factor 0.2.
    v *= length == 0 ? length : 1 / length;
}

} // namespace

// The in-class initializers are only declarations under older language rules; these definitions
// let a dimension be bound to a reference.
const std::size_t float2::dimension;
const std::size_t float3::dimension;
const std::size_t float4::dimension;
const std::size_t int2::dimension;
const std::size_t int3::dimension;
const std::size_t int4::dimension;
const std::size_t size2::dimension;

float dot(const float2& a, const float2& b)
{
    return sumOfProducts(a, b);
}

float dot(const float3& a, const float3& b)
{
    return sumOfProducts(a, b);
}

float dot(const float4& a, const float4& b)
{
    return sumOfProducts(a, b);
}

float norm(const float2& v)
{
    return std::sqrt(dot(v, v));
}

float norm(const float3& v)
{
    return std::sqrt(dot(v, v));
}

float norm(const float4& v)
{
    return std::sqrt(dot(v, v));
}

void normalize(float2& v)
{
    scaleToUnitLength(v);
}

void normalize(float3& v)
{
    scaleToUnitLength(v);
}

void normalize(float4& v)
{
    scaleToUnitLength(v);
}

float3 cross(const float3& a, const float3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace QOR
