/*
 * Validates the arguments of pixel transfers and switches buffers between their pack and unpack
 * roles. The public region checks pair each requested extent with the texture's extent at level 0
 * and a set of message texts, and one shared routine does the comparing. The first failed check
 * throws, so a caller should run them before it issues the transfer.
 */
#include "qor/qor_ogl/ogl/internal/PixelTransfer.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/ogl/BufferOGL.h"

#include <initializer_list>

namespace QOR::OGL::internal {
namespace {

/// How an operation words its refusals of one extent.
struct Wording {
    const char* zero;
    const char* name;
    const char* tooLarge;
};

constexpr Wording kCopyWidth{"error copySubimage width of zero supplied", "width(",
                             ") is greater than width of image ("};
constexpr Wording kCopyHeight{"error copySubimage height of zero supplied", "height(",
                              ") is greater than height of image ("};
constexpr Wording kUploadWidth{"error subimage width of zero supplied", "width(",
                               ") is greater than width of image ("};
constexpr Wording kUploadHeight{"error subimage height of zero supplied", "height(",
                                ") is greater than height of image ("};
constexpr Wording kVolumeWidth{"error subimage width  of zero supplied", "width(",
                               ") is greater than width  of image ("};
constexpr Wording kVolumeDepth{"error subimage depth  of zero supplied", "depth(",
                               ") is greater than depth  of image ("};

// Holds its wording by reference, which is sound because the wordings are constants at namespace
// scope.
struct Extent {
    const Wording& wording;
    std::size_t requested;
    std::size_t limit;
};

// Zero extents are refused first, then a negative level, then extents over the limit. A copy of
// width 0 and excessive height therefore reports the width of zero.
void checkRegion(int level, std::initializer_list<Extent> extents)
{
    for (const Extent& extent : extents) {
        if (extent.requested == 0)
            QOR_THROW_MSG(extent.wording.zero);
    }
    if (level < 0)
        QOR_THROW_MSG("a negative texture image mip-map level supplied");
    for (const Extent& extent : extents) {
        // An extent equal to the limit passes. A copy 300 wide from a limit of 256 gives
        // "width(300) is greater than width of image (256) ".
        if (extent.requested > extent.limit)
            QOR_THROW_MSG(extent.wording.name << extent.requested << extent.wording.tooLarge << extent.limit
                                              << ") ");
    }
}

} // namespace

void checkCopyRegion(const Texture& texture, int level, std::size_t width, std::size_t height)
{
    checkRegion(level, {{kCopyWidth, width, texture.width(0)}, {kCopyHeight, height, texture.height(0)}});
}

void checkUploadRegion(const Texture& texture, int level, std::size_t width, std::size_t height)
{
    checkRegion(level, {{kUploadWidth, width, texture.width(0)}, {kUploadHeight, height, texture.height(0)}});
}

void checkUploadRegion(const Texture& texture, int level, std::size_t width, std::size_t height,
                       std::size_t depth)
{
    checkRegion(level, {{kVolumeWidth, width, texture.width(0)},
                        {kUploadHeight, height, texture.height(0)},
                        {kVolumeDepth, depth, texture.depth(0)}});
}

void checkTransferBuffer(const Buffer* buffer)
{
    QOR_ENFORCE(buffer != NULL);
    if (buffer->isMapped())
        QOR_THROW_MSG("Pixel Buffer Object cannot be memory mapped during data transfer");
}

void checkUploadBuffer(const Buffer* buffer, std::size_t offset)
{
    // The offset must leave at least one byte: with 1024 bytes, 1023 passes and 1024 throws. A
    // null buffer skips this test and is refused by the next call.
    if (buffer && offset >= buffer->size())
        QOR_THROW_MSG("offset(" << offset << ") is greater than pixel buffer object size" << buffer->size());
    checkTransferBuffer(buffer);
}

void checkReadFormat(Texture::Format format)
{
    if (format == Texture::FORMAT_COLOR_INDEX)
        QOR_THROW_MSG("COLOR_INDEX not allowed here!");
}

Buffer& asPackBuffer(Buffer& buffer)
{
    if (!buffer.isPackBuffer())
        buffer.convertToPackBuffer();
    return buffer;
}

Buffer& asUnpackBuffer(Buffer& buffer)
{
    if (!buffer.isUnpackBuffer())
        buffer.convertToUnpackBuffer();
    return buffer;
}

} // namespace QOR::OGL::internal
