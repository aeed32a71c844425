#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Object.h"

#include <cstddef>

namespace QOR::OGL {

class Buffer;

/// The base of all textures: one OpenGL texture of fixed format and extent, and the vocabulary of its
/// operations.
///
/// A new texture has nearest filters and clamped wrapping, and is not bound. Unless an operation says
/// otherwise, it acts on whatever texture is bound at target() on the active unit, so bind this one first
/// (TextureUnit::bind). An operation that fails leaves the bindings and the pixel-store stack as it found
/// them.
///
/// Pointers to pixels, null included, go to OpenGL as they are: while the host keeps a pack or an unpack
/// buffer bound, OpenGL takes them as offsets into that buffer.
///
/// Each enumerator stands for the OpenGL value of the same name.
class QOR_API Texture : public Object {
public:
    /// How texels are stored.
    enum InternalFormat : int {
        INTERNAL_FORMAT_ALPHA,
        INTERNAL_FORMAT_ALPHA4,
        INTERNAL_FORMAT_ALPHA8,
        INTERNAL_FORMAT_ALPHA12,
        INTERNAL_FORMAT_ALPHA16,
        INTERNAL_FORMAT_LUMINANCE,
        INTERNAL_FORMAT_LUMINANCE4,
        INTERNAL_FORMAT_LUMINANCE8,
        INTERNAL_FORMAT_LUMINANCE12,
        INTERNAL_FORMAT_LUMINANCE16,
        INTERNAL_FORMAT_LUMINANCE_ALPHA,
        INTERNAL_FORMAT_LUMINANCE4_ALPHA4,
        INTERNAL_FORMAT_LUMINANCE6_ALPHA2,
        INTERNAL_FORMAT_LUMINANCE8_ALPHA8,
        INTERNAL_FORMAT_LUMINANCE12_ALPHA4,
        INTERNAL_FORMAT_LUMINANCE12_ALPHA12,
        INTERNAL_FORMAT_LUMINANCE16_ALPHA16,
        INTERNAL_FORMAT_INTENSITY,
        INTERNAL_FORMAT_INTENSITY4,
        INTERNAL_FORMAT_INTENSITY8,
        INTERNAL_FORMAT_INTENSITY12,
        INTERNAL_FORMAT_INTENSITY16,
        INTERNAL_FORMAT_R3_G3_B2,
        INTERNAL_FORMAT_RED,
        INTERNAL_FORMAT_R16,
        INTERNAL_FORMAT_R16F,
        INTERNAL_FORMAT_R32F,
        INTERNAL_FORMAT_RG,
        INTERNAL_FORMAT_RG16,
        INTERNAL_FORMAT_RG16F,
        INTERNAL_FORMAT_RG32F,
        INTERNAL_FORMAT_RGB,
        INTERNAL_FORMAT_RGB4,
        INTERNAL_FORMAT_RGB5,
        INTERNAL_FORMAT_RGB8,
        INTERNAL_FORMAT_RGB10,
        INTERNAL_FORMAT_RGB12,
        INTERNAL_FORMAT_RGB16,
        INTERNAL_FORMAT_RGBA,
        INTERNAL_FORMAT_RGBA2,
        INTERNAL_FORMAT_RGBA4,
        INTERNAL_FORMAT_RGB5_A1,
        INTERNAL_FORMAT_RGBA8,
        INTERNAL_FORMAT_RGB10_A2,
        INTERNAL_FORMAT_RGBA12,
        INTERNAL_FORMAT_RGBA16,
        INTERNAL_FORMAT_RGBA32F,
        INTERNAL_FORMAT_RGB32F,
        INTERNAL_FORMAT_ALPHA32F,
        INTERNAL_FORMAT_INTENSITY32F,
        INTERNAL_FORMAT_LUMINANCE32F,
        INTERNAL_FORMAT_LUMINANCE_ALPHA32F,
        INTERNAL_FORMAT_RGBA16F,
        INTERNAL_FORMAT_RGB16F,
        INTERNAL_FORMAT_ALPHA16F,
        INTERNAL_FORMAT_INTENSITY16F,
        INTERNAL_FORMAT_LUMINANCE16F,
        INTERNAL_FORMAT_LUMINANCE_ALPHA16F
    };

    /// The components of a pixel in client memory or in a buffer, and their order.
    enum Format : int {
        FORMAT_COLOR_INDEX,
        FORMAT_RED,
        FORMAT_GREEN,
        FORMAT_BLUE,
        FORMAT_ALPHA,
        FORMAT_RG,
        FORMAT_RGB,
        FORMAT_BGR,
        FORMAT_RGBA,
        FORMAT_BGRA,
        FORMAT_LUMINANCE,
        FORMAT_LUMINANCE_ALPHA
    };

    /// The type of those components.
    enum Type : int {
        TYPE_UNSIGNED_BYTE,
        TYPE_BYTE,
        TYPE_BITMAP,
        TYPE_UNSIGNED_SHORT,
        TYPE_SHORT,
        TYPE_UNSIGNED_INT,
        TYPE_INT,
        TYPE_FLOAT,
        TYPE_UNSIGNED_BYTE_3_3_2,
        TYPE_UNSIGNED_BYTE_2_3_3_REV,
        TYPE_UNSIGNED_SHORT_5_6_5,
        TYPE_UNSIGNED_SHORT_5_6_5_REV,
        TYPE_UNSIGNED_SHORT_4_4_4_4,
        TYPE_UNSIGNED_SHORT_4_4_4_4_REV,
        TYPE_UNSIGNED_SHORT_5_5_5_1,
        TYPE_UNSIGNED_SHORT_1_5_5_5_REV,
        TYPE_UNSIGNED_INT_8_8_8_8,
        TYPE_UNSIGNED_INT_8_8_8_8_REV,
        TYPE_UNSIGNED_INT_10_10_10_2,
        TYPE_UNSIGNED_INT_2_10_10_10_REV,
        TYPE_HALF_FLOAT
    };

    /// How texels are sampled.
    enum Filter : int {
        FILTER_NEAREST,
        FILTER_LINEAR,
        FILTER_NEAREST_MIPMAP_NEAREST,
        FILTER_LINEAR_MIPMAP_NEAREST,
        FILTER_NEAREST_MIPMAP_LINEAR,
        FILTER_LINEAR_MIPMAP_LINEAR
    };

    /// What coordinates outside the texture address.
    enum WrapMode : int {
        WRAP_CLAMP,
        WRAP_CLAMP_TO_BORDER,
        WRAP_CLAMP_TO_EDGE,
        WRAP_MIRRORED_REPEAT,
        WRAP_REPEAT
    };

    /// The kinds of texture.
    enum Target : int { TARGET_1D, TARGET_2D, TARGET_3D, TARGET_1D_ARRAY, TARGET_2D_ARRAY, TARGET_RECTANGLE };

    /// The queries for the texture that is bound at each Target.
    enum TargetBinding : int {
        BINDING_1D,
        BINDING_2D,
        BINDING_3D,
        BINDING_1D_ARRAY,
        BINDING_2D_ARRAY,
        BINDING_RECTANGLE
    };

    /// The parameters of glPixelStorei.
    enum PixelStoreMode : int {
        PIXEL_STORE_PACK_SWAP_BYTES,
        PIXEL_STORE_PACK_LSB_FIRST,
        PIXEL_STORE_PACK_ROW_LENGTH,
        PIXEL_STORE_PACK_IMAGE_HEIGHT,
        PIXEL_STORE_PACK_SKIP_PIXELS,
        PIXEL_STORE_PACK_SKIP_ROWS,
        PIXEL_STORE_PACK_SKIP_IMAGES,
        PIXEL_STORE_PACK_ALIGNMENT,
        PIXEL_STORE_UNPACK_SWAP_BYTES,
        PIXEL_STORE_UNPACK_LSB_FIRST,
        PIXEL_STORE_UNPACK_ROW_LENGTH,
        PIXEL_STORE_UNPACK_IMAGE_HEIGHT,
        PIXEL_STORE_UNPACK_SKIP_PIXELS,
        PIXEL_STORE_UNPACK_SKIP_ROWS,
        PIXEL_STORE_UNPACK_SKIP_IMAGES,
        PIXEL_STORE_UNPACK_ALIGNMENT
    };

    /// Deletes the texture (glDeleteTextures).
    ~Texture() override;

    /// @name The extents of a mipmap level
    /// Each is that of level 0, halved `level` times, and so reaches 0 where the allocated level keeps 1.
    /// The layer count of an array texture is the same on every level.
    /// @{
    std::size_t width(unsigned int level) const;
    std::size_t height(unsigned int level) const;
    virtual std::size_t depth(unsigned int level) const;
    /// @}

    /// The internal format that the texture was created with.
    InternalFormat format() const { return internalFormat_; }

    /// The number of channels of format().
    std::size_t channels() const;

    /// The size of level 0, with all layers.
    /// @throws InternalException if SizeInBytes() refuses the format or the size does not fit an int.
    int sizeInBytes() const;

    /// Sets the minification and the magnification filter (glTexParameteri).
    void setFilter(Filter minFilter, Filter magFilter);

    /// Sets the border colour from four floats: red, green, blue and alpha (glTexParameterfv).
    /// @throws InternalException if `color` is null.
    void setBorderColor(const float* color);

    /// Makes OpenGL rebuild the higher levels whenever level 0 changes, or stops it (glTexParameteri).
    void enableAutoMIPGeneration(bool enable);

    /// Whether the current context has GL_SGIS_generate_mipmap or a version from 1.4 to 2.x.
    static bool SupportsAutoMIPGeneration();

    /// Whether the current context has textures for an OpenGL target.
    ///
    /// Always true for GL_TEXTURE_1D, _2D and _3D, and always false for a target that is no Target.
    static bool IsTargetSupported(unsigned int target);

    /// @name Translation to and from OpenGL's values
    /// These need no context.
    /// @throws InternalException for a value without a counterpart.
    /// @{
    static unsigned int InternalFormat2GL(InternalFormat format);
    static InternalFormat GL2InternalFormat(unsigned int format);
    static unsigned int Format2GL(Format format);
    static Format GL2Format(unsigned int format);
    static unsigned int Type2GL(Type type);
    static Type GL2Type(unsigned int type);
    static unsigned int Filter2GL(Filter filter);
    static Filter GL2Filter(unsigned int filter);
    static unsigned int WrapMode2GL(WrapMode mode);
    static WrapMode GL2WrapMode(unsigned int mode);
    static unsigned int Target2GL(Target target);
    static Target GL2Target(unsigned int target);
    static unsigned int TargetBinding2GL(TargetBinding binding);
    static TargetBinding GL2TargetBinding(unsigned int binding);
    static unsigned int PixelStoreMode2GL(PixelStoreMode mode);
    static PixelStoreMode GL2PixelStoreMode(unsigned int mode);
    /// @}

    /// @name The number of channels of a format
    /// @throws InternalException for a value that is no enumerator.
    /// @{
    static std::size_t Channels(InternalFormat format);
    static std::size_t Channels(Format format);
    /// @}

    /// The size of an image, where a format without a bit count has 8 bits for each channel.
    /// @throws InternalException for a format whose channels are not whole bytes.
    static std::size_t SizeInBytes(InternalFormat format, std::size_t width, std::size_t height,
                                   std::size_t depth);

    /// The OpenGL pixel format with which levels of `format` are allocated: GL_RED, GL_RG or GL_BGRA.
    unsigned int getGLFormat(InternalFormat format) const;

protected:
    /// Generates the name (glGenTextures); the derived class allocates the levels.
    /// @throws InternalException if an extent does not fit a GLsizei or OpenGL gives no name.
    Texture(Target target, TargetBinding binding, InternalFormat format, std::size_t width,
            std::size_t height, std::size_t depth);

    /// @name Saving the pixel-store state and setting the row alignment of read-backs or of uploads
    /// PopPixelTransferModes() restores the state.
    /// @throws InternalException unless `alignment` is 1, 2, 4 or 8.
    /// @{
    static void PushAndSetReadbackByteAlignment(unsigned int alignment);
    static void PushAndSetTransferByteAlignment(unsigned int alignment);
    static void PopPixelTransferModes();
    /// @}

    /// @name Reading a level of the texture that is bound at target(), with rows aligned to `alignment`
    /// @{
    void readBack(void* pixels, int level, Format format, Type type, unsigned int alignment) const;
    void readBack(Buffer& buffer, std::size_t offset, int level, Format format, Type type,
                  unsigned int alignment) const;
    /// @}

    /// The size of level 0 as tightly packed pixels of `format` and `type`.
    std::size_t packedSize(Format format, Type type) const;

    InternalFormat internalFormat_;
    std::size_t width_;
    std::size_t height_;
    std::size_t depth_;

private:
    static constexpr std::size_t kUnknownSize = ~std::size_t{0};

    mutable std::size_t sizeInBytes_ = kUnknownSize;
};

} // namespace QOR::OGL
