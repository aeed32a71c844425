#pragma once

// Operations on each float4 of an array [first, last), in place.
//
// The SSE forms need `first` at a multiple of 16 bytes, and may differ from the portable ones in the last
// bit. "Epsilon" is that of float, 2^-23.

#include "qor/Export.h"
#include "qor/core/math/Vector.h"

namespace QOR {

/// Whether the processor has SSE2, which the SSE forms need.
QOR_API bool SupportsSSE();

/// normalize() for each vector; `w` counts towards the length.
QOR_API void Normalize(float4* first, const float4* last);

/// Scales each vector to unit length, or to zero if its squared length is below epsilon.
QOR_API void NormalizeSSE(float4* first, const float4* last);

/// Scales each vector to unit length within a relative 1.5 * 2^-12. A zero vector becomes NaN.
QOR_API void NormalizeFastSSE(float4* first, const float4* last);

/// Divides each vector whose `w` is above epsilon by it, leaving `w` exactly 1.
QOR_API void Homogenize(float4* first, const float4* last);

/// Multiplies each vector whose `w` is above epsilon by 1 / `w`, which may leave `w` just below 1.
QOR_API void HomogenizeSSE(float4* first, const float4* last);

} // namespace QOR
