#pragma once

// What the vector types of Vector.h share. `V` is the vector itself: N components of type T and nothing else.

#include <cstddef>
#include <ostream>
#include <type_traits>

namespace QOR_private {

/// The type that T computes in: an int as unsigned, so that it wraps around.
template <typename T>
using Wrapping = std::conditional_t<std::is_same_v<T, int>, unsigned int, T>;

template <typename V, typename Operation>
V& combine(V& a, const V& b, Operation operation)
{
    for (std::size_t i = 0; i < V::dimension; ++i)
        a[i] = static_cast<decltype(a.x)>(operation(a[i], b[i]));
    return a;
}

template <typename V, typename T, std::size_t N>
struct VectorBase {
    /// The components as a range.
    T* begin() { return reinterpret_cast<T*>(static_cast<V*>(this)); }
    const T* begin() const { return reinterpret_cast<const T*>(static_cast<const V*>(this)); }
    T* end() { return begin() + N; }
    const T* end() const { return begin() + N; }

    /// Component i, which must be below the dimension.
    T& operator[](std::size_t i) { return begin()[i]; }
    const T& operator[](std::size_t i) const { return begin()[i]; }

    friend V& operator+=(V& a, const V& b)
    {
        return combine(a, b, [](Wrapping<T> l, Wrapping<T> r) { return l + r; });
    }
    friend V& operator*=(V& a, const V& b)
    {
        return combine(a, b, [](Wrapping<T> l, Wrapping<T> r) { return l * r; });
    }
    friend V& operator/=(V& a, const V& b)
    {
        return combine(a, b, [](T l, T r) { return l / r; });
    }
    friend V operator+(V a, const V& b) { return a += b; }
    friend V operator*(V a, const V& b) { return a *= b; }
    friend V operator/(V a, const V& b) { return a /= b; }

    friend bool operator==(const V& a, const V& b)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    friend bool operator!=(const V& a, const V& b) { return !(a == b); }

    /// Lexicographic; a component that is NaN on either side is passed over.
    friend bool operator<(const V& a, const V& b)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (a[i] < b[i] || b[i] < a[i])
                return a[i] < b[i];
        }
        return false;
    }

    /// Writes `(x, y, ...)` under the stream's settings.
    friend std::ostream& operator<<(std::ostream& os, const V& v)
    {
        for (std::size_t i = 0; i < N; ++i)
            os << (i == 0 ? "(" : ", ") << v[i];
        return os << ')';
    }
};

template <typename V, std::size_t N>
struct FloatVector : VectorBase<V, float, N> {
    /// The number of components.
    std::size_t size() const { return N; }

    // The parentheses keep the macros of <windows.h> away; a caller may need them too: (a.min)(b).

    /// Takes each component of `other` that is smaller. A NaN neither enters nor leaves.
    void(min)(const V& other)
    {
        combine(static_cast<V&>(*this), other,
                [](float own, float theirs) { return own > theirs ? theirs : own; });
    }

    /// Takes each component of `other` that is larger. A NaN neither enters nor leaves.
    void(max)(const V& other)
    {
        combine(static_cast<V&>(*this), other,
                [](float own, float theirs) { return theirs > own ? theirs : own; });
    }

    friend V& operator-=(V& a, const V& b)
    {
        return combine(a, b, [](float l, float r) { return l - r; });
    }
    friend V operator-(V a, const V& b) { return a -= b; }

    friend V& operator*=(V& v, float s) { return v *= V(s); }
    friend V operator*(float s, const V& v) { return V(s) * v; }
};

template <typename V, typename T, std::size_t N>
struct IntegerVector : VectorBase<V, T, N> {
    friend V& operator%=(V& a, const V& b)
    {
        return combine(a, b, [](T l, T r) { return l % r; });
    }
    friend V operator%(V a, const V& b) { return a %= b; }
};

template <typename V, std::size_t N>
struct SignedVector : IntegerVector<V, int, N> {
    friend V& operator-=(V& a, const V& b)
    {
        return combine(a, b, [](Wrapping<int> l, Wrapping<int> r) { return l - r; });
    }
    friend V operator-(V a, const V& b) { return a -= b; }
};

} // namespace QOR_private
