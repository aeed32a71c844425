/*
 * Translates the texture enums to and from their OpenGL constants and computes texel sizes, with
 * one constant table for each enum. The paired translation functions look a value up in either
 * direction, while the tables of internal formats, formats and types carry extra columns that feed
 * the channel counts, the byte sizes and the upload format. Since the tables are constexpr, no
 * lookup depends on the order in which static objects of other files are initialized. A new enum
 * value needs a row here before it can be translated; kUnsized in its size column affects the size
 * functions alone.
 */
#include "qor/qor_ogl/ogl/Texture.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/TokenName.h"
#include "qor/qor_ogl/ogl/internal/EnumTable.h"

namespace QOR::OGL {
namespace {

using internal::EnumRow;
using internal::EnumTable;

/// In place of the bytes of a component, where the library computes no sizes.
constexpr unsigned int kUnsized = 0;

// An internal format with what the size functions need. A sized row describes texels of equal
// components that fill whole bytes, so a texel takes channels * componentBytes bytes:
// INTERNAL_FORMAT_RGB16F has 3 and 2, which makes 6.
struct InternalFormatRow {
    Texture::InternalFormat value;
    GLenum gl;
    // Filled in even where componentBytes is kUnsized, so Channels() answers 3 for
    // INTERNAL_FORMAT_RGB5 although SizeInBytes() throws for it.
    unsigned int channels;
    // Bytes of one component, not of the texel. Formats whose components do not fill whole bytes,
    // such as the 5 bits of INTERNAL_FORMAT_RGB5, hold kUnsized.
    unsigned int componentBytes;
    // The answer of getGLFormat(): GL_RED for the red rows, GL_RG for the red-green rows and
    // GL_BGRA for the rest, alpha and luminance included.
    GLenum uploadFormat;
};

struct FormatRow {
    Texture::Format value;
    GLenum gl;
    // Components in one pixel of client memory, whatever their type; packedSize() multiplies by
    // it.
    unsigned int channels;
};

struct TypeRow {
    Texture::Type value;
    GLenum gl;
    // Bytes of one component, or kUnsized for a type that packedSize() refuses. In a packed type
    // such as TYPE_UNSIGNED_SHORT_5_6_5 one 2-byte value holds a whole pixel, so multiplying by
    // the three channels would count it three times.
    unsigned int componentBytes;
};

// The columns are the enum value, the OpenGL constant, the channels, the bytes of a component and
// the upload format. Formats that name no bit depth, such as INTERNAL_FORMAT_RGBA, count as 1 byte
// a component, though OpenGL leaves the real depth to the driver; sizes computed from them are
// therefore nominal.
constexpr InternalFormatRow kInternalFormatRows[] = {
    {Texture::INTERNAL_FORMAT_ALPHA, GL_ALPHA, 1, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_ALPHA4, GL_ALPHA4, 1, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_ALPHA8, GL_ALPHA8, 1, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_ALPHA12, GL_ALPHA12, 1, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_ALPHA16, GL_ALPHA16, 1, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE, GL_LUMINANCE, 1, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE4, GL_LUMINANCE4, 1, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE8, GL_LUMINANCE8, 1, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE12, GL_LUMINANCE12, 1, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE16, GL_LUMINANCE16, 1, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, 2, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE4_ALPHA4, GL_LUMINANCE4_ALPHA4, 2, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE6_ALPHA2, GL_LUMINANCE6_ALPHA2, 2, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE8_ALPHA8, GL_LUMINANCE8_ALPHA8, 2, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE12_ALPHA4, GL_LUMINANCE12_ALPHA4, 2, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE12_ALPHA12, GL_LUMINANCE12_ALPHA12, 2, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE16_ALPHA16, GL_LUMINANCE16_ALPHA16, 2, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY, GL_INTENSITY, 1, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY4, GL_INTENSITY4, 1, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY8, GL_INTENSITY8, 1, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY12, GL_INTENSITY12, 1, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY16, GL_INTENSITY16, 1, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_R3_G3_B2, GL_R3_G3_B2, 3, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RED, GL_RED, 1, 1, GL_RED},
    {Texture::INTERNAL_FORMAT_R16, GL_R16, 1, 2, GL_RED},
    {Texture::INTERNAL_FORMAT_R16F, GL_R16F, 1, 2, GL_RED},
    {Texture::INTERNAL_FORMAT_R32F, GL_R32F, 1, 4, GL_RED},
    {Texture::INTERNAL_FORMAT_RG, GL_RG, 2, 1, GL_RG},
    {Texture::INTERNAL_FORMAT_RG16, GL_RG16, 2, 2, GL_RG},
    {Texture::INTERNAL_FORMAT_RG16F, GL_RG16F, 2, 2, GL_RG},
    {Texture::INTERNAL_FORMAT_RG32F, GL_RG32F, 2, 4, GL_RG},
    {Texture::INTERNAL_FORMAT_RGB, GL_RGB, 3, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB4, GL_RGB4, 3, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB5, GL_RGB5, 3, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB8, GL_RGB8, 3, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB10, GL_RGB10, 3, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB12, GL_RGB12, 3, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB16, GL_RGB16, 3, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA, GL_RGBA, 4, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA2, GL_RGBA2, 4, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA4, GL_RGBA4, 4, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB5_A1, GL_RGB5_A1, 4, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA8, GL_RGBA8, 4, 1, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB10_A2, GL_RGB10_A2, 4, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA12, GL_RGBA12, 4, kUnsized, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA16, GL_RGBA16, 4, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA32F, GL_RGBA32F_ARB, 4, 4, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB32F, GL_RGB32F_ARB, 3, 4, GL_BGRA},
    {Texture::INTERNAL_FORMAT_ALPHA32F, GL_ALPHA32F_ARB, 1, 4, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY32F, GL_INTENSITY32F_ARB, 1, 4, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE32F, GL_LUMINANCE32F_ARB, 1, 4, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE_ALPHA32F, GL_LUMINANCE_ALPHA32F_ARB, 2, 4, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGBA16F, GL_RGBA16F_ARB, 4, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_RGB16F, GL_RGB16F_ARB, 3, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_ALPHA16F, GL_ALPHA16F_ARB, 1, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_INTENSITY16F, GL_INTENSITY16F_ARB, 1, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE16F, GL_LUMINANCE16F_ARB, 1, 2, GL_BGRA},
    {Texture::INTERNAL_FORMAT_LUMINANCE_ALPHA16F, GL_LUMINANCE_ALPHA16F_ARB, 2, 2, GL_BGRA},
};
// No OpenGL constant occurs in two rows, so a search by constant has at most one match. Keep it so
// when adding rows, or the way back to the enum becomes ambiguous.
constexpr EnumTable kInternalFormats(kInternalFormatRows,
                                     R"(!"InternalFormat enums are not all properly translated.")");

// The order of the components does not matter here: FORMAT_BGRA counts 4 like FORMAT_RGBA, and a
// single green or blue channel counts 1 like red.
constexpr FormatRow kFormatRows[] = {
    {Texture::FORMAT_COLOR_INDEX, GL_COLOR_INDEX, 1},
    {Texture::FORMAT_RED, GL_RED, 1},
    {Texture::FORMAT_GREEN, GL_GREEN, 1},
    {Texture::FORMAT_BLUE, GL_BLUE, 1},
    {Texture::FORMAT_ALPHA, GL_ALPHA, 1},
    {Texture::FORMAT_RG, GL_RG, 2},
    {Texture::FORMAT_RGB, GL_RGB, 3},
    {Texture::FORMAT_BGR, GL_BGR, 3},
    {Texture::FORMAT_RGBA, GL_RGBA, 4},
    {Texture::FORMAT_BGRA, GL_BGRA, 4},
    {Texture::FORMAT_LUMINANCE, GL_LUMINANCE, 1},
    {Texture::FORMAT_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, 2},
};
constexpr EnumTable kFormats(kFormatRows, R"(!"Format enums are not all properly translated.")");

// TYPE_UNSIGNED_INT and TYPE_INT hold kUnsized as well, so they translate but have no computed
// size. TYPE_BITMAP could not have one in whole bytes, as it stores one bit for each element.
constexpr TypeRow kTypeRows[] = {
    {Texture::TYPE_UNSIGNED_BYTE, GL_UNSIGNED_BYTE, 1},
    {Texture::TYPE_BYTE, GL_BYTE, 1},
    {Texture::TYPE_BITMAP, GL_BITMAP, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT, GL_UNSIGNED_SHORT, 2},
    {Texture::TYPE_SHORT, GL_SHORT, 2},
    {Texture::TYPE_UNSIGNED_INT, GL_UNSIGNED_INT, kUnsized},
    {Texture::TYPE_INT, GL_INT, kUnsized},
    {Texture::TYPE_FLOAT, GL_FLOAT, 4},
    {Texture::TYPE_UNSIGNED_BYTE_3_3_2, GL_UNSIGNED_BYTE_3_3_2, kUnsized},
    {Texture::TYPE_UNSIGNED_BYTE_2_3_3_REV, GL_UNSIGNED_BYTE_2_3_3_REV, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT_5_6_5, GL_UNSIGNED_SHORT_5_6_5, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT_5_6_5_REV, GL_UNSIGNED_SHORT_5_6_5_REV, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT_4_4_4_4, GL_UNSIGNED_SHORT_4_4_4_4, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT_4_4_4_4_REV, GL_UNSIGNED_SHORT_4_4_4_4_REV, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT_5_5_5_1, GL_UNSIGNED_SHORT_5_5_5_1, kUnsized},
    {Texture::TYPE_UNSIGNED_SHORT_1_5_5_5_REV, GL_UNSIGNED_SHORT_1_5_5_5_REV, kUnsized},
    {Texture::TYPE_UNSIGNED_INT_8_8_8_8, GL_UNSIGNED_INT_8_8_8_8, kUnsized},
    {Texture::TYPE_UNSIGNED_INT_8_8_8_8_REV, GL_UNSIGNED_INT_8_8_8_8_REV, kUnsized},
    {Texture::TYPE_UNSIGNED_INT_10_10_10_2, GL_UNSIGNED_INT_10_10_10_2, kUnsized},
    {Texture::TYPE_UNSIGNED_INT_2_10_10_10_REV, GL_UNSIGNED_INT_2_10_10_10_REV, kUnsized},
    {Texture::TYPE_HALF_FLOAT, GL_HALF_FLOAT, 2},
};
constexpr EnumTable kTypes(kTypeRows, R"(!"Type enums are not all properly translated.")");

// The four mipmap filters are valid in OpenGL for minification only. The table translates them
// regardless, so the choice of a legal magnification filter rests with the caller.
constexpr EnumRow<Texture::Filter> kFilterRows[] = {
    {Texture::FILTER_NEAREST, GL_NEAREST},
    {Texture::FILTER_LINEAR, GL_LINEAR},
    {Texture::FILTER_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_NEAREST},
    {Texture::FILTER_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST},
    {Texture::FILTER_NEAREST_MIPMAP_LINEAR, GL_NEAREST_MIPMAP_LINEAR},
    {Texture::FILTER_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR},
};
constexpr EnumTable kFilters(kFilterRows, R"(!"Filter enums are not all properly translated.")");

// OpenGL accepts neither of the two repeating modes for a rectangle texture; the translation does
// not know the target and cannot tell.
constexpr EnumRow<Texture::WrapMode> kWrapModeRows[] = {
    {Texture::WRAP_CLAMP, GL_CLAMP},
    {Texture::WRAP_CLAMP_TO_BORDER, GL_CLAMP_TO_BORDER},
    {Texture::WRAP_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
    {Texture::WRAP_MIRRORED_REPEAT, GL_MIRRORED_REPEAT},
    {Texture::WRAP_REPEAT, GL_REPEAT},
};
constexpr EnumTable kWrapModes(kWrapModeRows, R"(!"WrapMode enums are not all properly translated.")");

// Shared by kTargets and kTargetBindings, so the text speaks of Target enums for a TargetBinding
// too.
constexpr const char* kTargetRefusal = R"(!"Target enums are not all properly translated.")";

constexpr EnumRow<Texture::Target> kTargetRows[] = {
    {Texture::TARGET_1D, GL_TEXTURE_1D},
    {Texture::TARGET_2D, GL_TEXTURE_2D},
    {Texture::TARGET_3D, GL_TEXTURE_3D},
    {Texture::TARGET_1D_ARRAY, GL_TEXTURE_1D_ARRAY},
    {Texture::TARGET_2D_ARRAY, GL_TEXTURE_2D_ARRAY},
    {Texture::TARGET_RECTANGLE, GL_TEXTURE_RECTANGLE},
};
constexpr EnumTable kTargets(kTargetRows, kTargetRefusal);

// The constants with which glGetIntegerv is asked for the texture bound at a target. They differ
// from those that glBindTexture takes, so each target above has its counterpart here, and a new
// target needs a row in both tables.
constexpr EnumRow<Texture::TargetBinding> kTargetBindingRows[] = {
    {Texture::BINDING_1D, GL_TEXTURE_BINDING_1D},
    {Texture::BINDING_2D, GL_TEXTURE_BINDING_2D},
    {Texture::BINDING_3D, GL_TEXTURE_BINDING_3D},
    {Texture::BINDING_1D_ARRAY, GL_TEXTURE_BINDING_1D_ARRAY},
    {Texture::BINDING_2D_ARRAY, GL_TEXTURE_BINDING_2D_ARRAY},
    {Texture::BINDING_RECTANGLE, GL_TEXTURE_BINDING_RECTANGLE},
};
constexpr EnumTable kTargetBindings(kTargetBindingRows, kTargetRefusal);

// The pack modes govern how OpenGL writes pixels to client memory or a pack buffer, the unpack
// modes how it reads them. Each setting exists once on either side, and mixing up the two changes
// the wrong transfer.
constexpr EnumRow<Texture::PixelStoreMode> kPixelStoreModeRows[] = {
    {Texture::PIXEL_STORE_PACK_SWAP_BYTES, GL_PACK_SWAP_BYTES},
    {Texture::PIXEL_STORE_PACK_LSB_FIRST, GL_PACK_LSB_FIRST},
    {Texture::PIXEL_STORE_PACK_ROW_LENGTH, GL_PACK_ROW_LENGTH},
    {Texture::PIXEL_STORE_PACK_IMAGE_HEIGHT, GL_PACK_IMAGE_HEIGHT},
    {Texture::PIXEL_STORE_PACK_SKIP_PIXELS, GL_PACK_SKIP_PIXELS},
    {Texture::PIXEL_STORE_PACK_SKIP_ROWS, GL_PACK_SKIP_ROWS},
    {Texture::PIXEL_STORE_PACK_SKIP_IMAGES, GL_PACK_SKIP_IMAGES},
    {Texture::PIXEL_STORE_PACK_ALIGNMENT, GL_PACK_ALIGNMENT},
    {Texture::PIXEL_STORE_UNPACK_SWAP_BYTES, GL_UNPACK_SWAP_BYTES},
    {Texture::PIXEL_STORE_UNPACK_LSB_FIRST, GL_UNPACK_LSB_FIRST},
    {Texture::PIXEL_STORE_UNPACK_ROW_LENGTH, GL_UNPACK_ROW_LENGTH},
    {Texture::PIXEL_STORE_UNPACK_IMAGE_HEIGHT, GL_UNPACK_IMAGE_HEIGHT},
    {Texture::PIXEL_STORE_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_PIXELS},
    {Texture::PIXEL_STORE_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_ROWS},
    {Texture::PIXEL_STORE_UNPACK_SKIP_IMAGES, GL_UNPACK_SKIP_IMAGES},
    {Texture::PIXEL_STORE_UNPACK_ALIGNMENT, GL_UNPACK_ALIGNMENT},
};
constexpr EnumTable kPixelStoreModes(kPixelStoreModeRows,
                                     R"(!"PixelStoreMode enums are not all properly translated.")");

// Finds the row behind the channel and byte counts of an internal format. It uses find() and tests
// for null itself, so that a missing row is reported as a sizing problem and not as a failed
// translation.
const InternalFormatRow& sizesOf(Texture::InternalFormat format)
{
    const InternalFormatRow* row = kInternalFormats.find(format);
    if (!row)
        QOR_THROW_MSG("InternalFormat enums are not all properly sized.");
    return *row;
}

} // namespace

unsigned int Texture::InternalFormat2GL(InternalFormat format)
{
    return kInternalFormats.toGL(format);
}

// Constants match exactly: GL_RGBA gives INTERNAL_FORMAT_RGBA and GL_RGBA8 gives
// INTERNAL_FORMAT_RGBA8. GL_R8 and GL_RG8 have no row, although their 16-bit and float relatives
// do.
Texture::InternalFormat Texture::GL2InternalFormat(unsigned int format)
{
    return kInternalFormats.fromGL(format);
}

unsigned int Texture::Format2GL(Format format)
{
    return kFormats.toGL(format);
}

// Some constants mean both a format and an internal format. GL_RED gives FORMAT_RED here but
// INTERNAL_FORMAT_RED from GL2InternalFormat(), so the caller must know which kind it holds.
Texture::Format Texture::GL2Format(unsigned int format)
{
    return kFormats.fromGL(format);
}

unsigned int Texture::Type2GL(Type type)
{
    return kTypes.toGL(type);
}

Texture::Type Texture::GL2Type(unsigned int type)
{
    return kTypes.fromGL(type);
}

unsigned int Texture::Filter2GL(Filter filter)
{
    return kFilters.toGL(filter);
}

Texture::Filter Texture::GL2Filter(unsigned int filter)
{
    return kFilters.fromGL(filter);
}

unsigned int Texture::WrapMode2GL(WrapMode mode)
{
    return kWrapModes.toGL(mode);
}

Texture::WrapMode Texture::GL2WrapMode(unsigned int mode)
{
    return kWrapModes.fromGL(mode);
}

unsigned int Texture::Target2GL(Target target)
{
    return kTargets.toGL(target);
}

Texture::Target Texture::GL2Target(unsigned int target)
{
    return kTargets.fromGL(target);
}

unsigned int Texture::TargetBinding2GL(TargetBinding binding)
{
    return kTargetBindings.toGL(binding);
}

Texture::TargetBinding Texture::GL2TargetBinding(unsigned int binding)
{
    return kTargetBindings.fromGL(binding);
}

unsigned int Texture::PixelStoreMode2GL(PixelStoreMode mode)
{
    return kPixelStoreModes.toGL(mode);
}

Texture::PixelStoreMode Texture::GL2PixelStoreMode(unsigned int mode)
{
    return kPixelStoreModes.fromGL(mode);
}

std::size_t Texture::Channels(InternalFormat format)
{
    return sizesOf(format).channels;
}

std::size_t Texture::Channels(Format format)
{
    // at() yields a reference, so unlike with find() there is no null to test.
    return kFormats.at(format).channels;
}

// Multiplies the extents by the bytes of a texel, without row padding or further mipmap levels.
// For INTERNAL_FORMAT_RGBA16F at 4 x 4 x 1 that is 16 texels * 4 channels * 2 bytes = 128. An
// extent of 0 gives 0, so flat textures must pass a depth of 1.
std::size_t Texture::SizeInBytes(InternalFormat format, std::size_t width, std::size_t height,
                                 std::size_t depth)
{
    const InternalFormatRow& row = sizesOf(format);
    // Without this test the kUnsized of 0 would turn the product into a plausible size of 0.
    if (row.componentBytes == kUnsized)
        QOR_THROW_MSG("Texture::SizeInBytes Unknown color channels for format " << QOROGLTokenName(row.gl));
    return width * height * depth * row.channels * row.componentBytes;
}

// Looks up the upload format that belongs to an internal format, using nothing of the texture
// itself.
unsigned int Texture::getGLFormat(InternalFormat format) const
{
    const InternalFormatRow* row = kInternalFormats.find(format);
    // A format without a row falls back to GL_BGRA, where the size functions would throw.
    return row ? row->uploadFormat : GL_BGRA;
}

// Computes the bytes of level 0 in client memory from the texture's own extents, with rows packed
// tightly as under an alignment of 1. A 4 x 2 x 1 texture read as FORMAT_RGB and
// TYPE_UNSIGNED_SHORT has 8 * 3 = 24 components and needs 48 bytes. A larger alignment can need
// more.
std::size_t Texture::packedSize(Format format, Type type) const
{
    const std::size_t components = width_ * height_ * depth_ * Channels(format);
    const TypeRow& row = kTypes.at(type);
    // Refuses packed types, bitmaps and 32-bit integers, whose kUnsized would otherwise make the
    // result 0 and leave a caller with too small a buffer.
    if (row.componentBytes == kUnsized)
        QOR_THROW_MSG("pixelDataSize: Unknown type " << QOROGLTokenName(row.gl));
    return components * row.componentBytes;
}

} // namespace QOR::OGL
