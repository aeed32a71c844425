#pragma once

// Small vectors of floats, ints and sizes.
//
// Each is just its components, packed and zero by default, so an array of them can be handed to OpenGL or
// OpenCL. All have [], begin(), end(), ==, !=, a lexicographic <, stream output, and component-wise +, * and
// /. The float and int vectors add -, the int and size vectors %, and the float vectors size(), min(), max()
// and a scalar factor; see VectorBase.h. Integers wrap around. Nothing is checked: neither index nor divisor.
//
// The operators are inline, so a host that lets its compiler fuse products and sums gets them fused here too.
// The functions at the end of this file give the same bits everywhere.

#include "qor/Export.h"
#include "qor/core/math/VectorBase.h"

#include <cstddef>

namespace QOR {

/// Two floats, such as a point in the plane.
struct QOR_API float2 : QOR_private::FloatVector<float2, 2> {
    static const std::size_t dimension = 2;
    float x = 0, y = 0;

    float2() = default;
    explicit float2(float all) : x(all), y(all) {}
    float2(float x0, float y0) : x(x0), y(y0) {}
};

/// Three floats, such as a normal.
struct QOR_API float3 : QOR_private::FloatVector<float3, 3> {
    static const std::size_t dimension = 3;
    float x = 0, y = 0, z = 0;

    float3() = default;
    explicit float3(float all) : x(all), y(all), z(all) {}
    float3(float x0, float y0, float z0) : x(x0), y(y0), z(z0) {}
};

/// Four floats, such as a colour or a homogeneous point; aligned like one float.
struct QOR_API float4 : QOR_private::FloatVector<float4, 4> {
    static const std::size_t dimension = 4;
    float x = 0, y = 0, z = 0, w = 0;

    float4() = default;
    explicit float4(float all) : x(all), y(all), z(all), w(all) {}
    float4(float x0, float y0, float z0, float w0) : x(x0), y(y0), z(z0), w(w0) {}
};

/// Two ints, such as a pixel's position.
struct QOR_API int2 : QOR_private::SignedVector<int2, 2> {
    static const std::size_t dimension = 2;
    int x = 0, y = 0;

    int2() = default;
    explicit int2(int all) : x(all), y(all) {}
    int2(int x0, int y0) : x(x0), y(y0) {}
};

/// Three ints.
struct QOR_API int3 : QOR_private::SignedVector<int3, 3> {
    static const std::size_t dimension = 3;
    int x = 0, y = 0, z = 0;

    int3() = default;
    explicit int3(int all) : x(all), y(all), z(all) {}
    int3(int x0, int y0, int z0) : x(x0), y(y0), z(z0) {}
};

/// Four ints.
struct QOR_API int4 : QOR_private::SignedVector<int4, 4> {
    static const std::size_t dimension = 4;
    int x = 0, y = 0, z = 0, w = 0;

    int4() = default;
    explicit int4(int all) : x(all), y(all), z(all), w(all) {}
    int4(int x0, int y0, int z0, int w0) : x(x0), y(y0), z(z0), w(w0) {}
};

/// A width and a height.
struct QOR_API size2 : QOR_private::IntegerVector<size2, std::size_t, 2> {
    static const std::size_t dimension = 2;
    std::size_t x = 0, y = 0;

    size2() = default;
    explicit size2(std::size_t all) : x(all), y(all) {}
    size2(std::size_t x0, std::size_t y0) : x(x0), y(y0) {}
};

/// The sum of the products, added up in the order of the components.
QOR_API float dot(const float2& a, const float2& b);
QOR_API float dot(const float3& a, const float3& b);
QOR_API float dot(const float4& a, const float4& b);

/// The Euclidean length.
QOR_API float norm(const float2& v);
QOR_API float norm(const float3& v);
QOR_API float norm(const float4& v);

/// Scales to unit length. A vector whose length is, or underflows to, zero becomes zero.
QOR_API void normalize(float2& v);
QOR_API void normalize(float3& v);
QOR_API void normalize(float4& v);

/// The right-handed cross product.
QOR_API float3 cross(const float3& a, const float3& b);

} // namespace QOR
