#pragma once

#include "qor/qor_ogl/ogl/Texture.h"

#include <cstddef>

// What the constructors of the three texture families share.
namespace QOR::OGL::internal {

/// Whether all extents of level 0, layer counts included, are powers of two or 0.
bool hasPowerOfTwoExtents(const Texture& texture);

/// The levels to allocate: 1, or with `mipmaps` as many as it takes to halve `largestExtent` down to 1.
int levelCount(bool mipmaps, std::size_t largestExtent);

/// The extent with which `level` is allocated: `extent` halved that often, but not below 1.
int levelExtent(std::size_t extent, int level);

/// The wrap mode of a new texture: clamping to the edge where the current context has it.
Texture::WrapMode defaultWrapMode();

} // namespace QOR::OGL::internal
