#pragma once

#include "qor/qor_ogl/ogl/Texture.h"

#include <cstddef>

// What the uploads, copies and read-backs of the three texture families share. The checks call no OpenGL and
// throw InternalException; the extents that they let through fit a GLsizei, as the texture's own do.
namespace QOR::OGL::internal {

/// Checks the level and the extents of a copy from the framebuffer.
void checkCopyRegion(const Texture& texture, int level, std::size_t width, std::size_t height);

/// Checks the level and the extents of an upload into a texture with one or two extents.
void checkUploadRegion(const Texture& texture, int level, std::size_t width, std::size_t height);

/// Checks the level and the extents of an upload into a texture with three extents.
void checkUploadRegion(const Texture& texture, int level, std::size_t width, std::size_t height,
                       std::size_t depth);

/// Checks that `buffer` exists and is not mapped.
void checkTransferBuffer(const Buffer* buffer);

/// The same, and that `offset` lies inside the buffer.
void checkUploadBuffer(const Buffer* buffer, std::size_t offset);

/// Checks that pixels of `format` can be read from a texture.
void checkReadFormat(Texture::Format format);

/// `buffer`, converted to a pack buffer unless it is one.
Buffer& asPackBuffer(Buffer& buffer);

/// `buffer`, converted to an unpack buffer unless it is one.
Buffer& asUnpackBuffer(Buffer& buffer);

/// The pixel pointer that stands for the byte `offset` of the bound pixel buffer.
inline void* bufferOffset(std::size_t offset)
{
    return reinterpret_cast<void*>(offset);
}

} // namespace QOR::OGL::internal
