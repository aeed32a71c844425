#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Object.h"

#include <cstddef>
#include <cstdint>

namespace QOR::OGL {

/// An OpenGL buffer object of fixed size that holds vertices, indices or pixels.
///
/// subData(), getSubData(), map() and unmap() act on the buffer that is bound at target(), so call bind()
/// first.
class QOR_API Buffer : public Object {
public:
    /// What the buffer is used for, and so the target at which it is bound.
    enum Type : int {
        BUFFER_TYPE_UNPACK,       ///< the source of texture uploads
        BUFFER_TYPE_PACK,         ///< the destination of read-backs
        BUFFER_TYPE_ARRAY,        ///< vertex attributes
        BUFFER_TYPE_ELEMENT_ARRAY ///< vertex indices
    };

    /// The usage hint for the driver; each stands for the OpenGL value of the same name.
    enum Usage : int {
        USAGE_STREAM_DRAW,
        USAGE_STREAM_READ,
        USAGE_STREAM_COPY,
        USAGE_STATIC_DRAW,
        USAGE_STATIC_READ,
        USAGE_STATIC_COPY,
        USAGE_DYNAMIC_DRAW,
        USAGE_DYNAMIC_READ,
        USAGE_DYNAMIC_COPY
    };

    /// Creates a buffer of `size` bytes, copied from `data` or undefined if that is null (glBufferData).
    ///
    /// The binding at the buffer's target is left as it was.
    /// @throws InternalException if IsSupported() is false or the size is below 1.
    Buffer(std::int64_t size, Type type, Usage usage, const void* data);

    /// Deletes the buffer, also while it is bound or mapped (glDeleteBuffers).
    ~Buffer() override;

    /// Binds the buffer at target() (glBindBuffer).
    void bind();

    /// @name Unbinding
    /// Each binds the name 0 at one target, so that pointers address client memory again.
    /// @{
    static void BindDefaultArrayBuffer();
    static void BindDefaultElementArrayBuffer();
    static void BindDefaultPackBuffer();
    static void BindDefaultUnpackBuffer();
    /// @}

    /// @name Changing the type
    /// Each changes target() and keeps the contents.
    /// @throws InternalException if the buffer is bound at its present target.
    /// @{
    void convertToArrayBuffer();
    void convertToElementArrayBuffer();
    void convertToPackBuffer();
    void convertToUnpackBuffer();
    /// @}

    /// Copies `size` bytes from `data` into the buffer, starting at `offset` (glBufferSubData).
    /// @throws InternalException if the buffer is mapped, `data` is null or `offset` is negative.
    void subData(std::int64_t offset, std::int64_t size, const void* data);

    /// Copies `size` bytes of the buffer, starting at `offset`, into `data` (glGetBufferSubData).
    /// @throws InternalException if the buffer is mapped, `data` is null or `offset` is negative.
    void getSubData(std::int64_t offset, std::int64_t size, void* data);

    /// Maps the buffer into client memory until unmap() (glMapBuffer).
    /// @param access GL_READ_ONLY, GL_WRITE_ONLY or GL_READ_WRITE.
    /// @throws InternalException if the buffer is already mapped.
    void* map(unsigned int access);

    /// Ends the mapping (glUnmapBuffer).
    /// @throws InternalException if the buffer is not mapped, or if OpenGL reports that the contents were
    ///         lost while it was. The buffer is then unmapped all the same and must be filled again.
    void unmap();

    /// The size in bytes.
    std::size_t size() const { return static_cast<std::size_t>(size_); }

    /// The usage hint that the buffer was created with.
    Usage usagePolicy() const { return usage_; }

    /// Whether the buffer is between map() and unmap().
    bool isMapped() const { return mapped_; }

    /// @name The present type
    /// @{
    bool isUnpackBuffer() const;
    bool isPackBuffer() const;
    bool isArrayBuffer() const;
    bool isElementArrayBuffer() const;
    /// @}

    /// Does nothing; isBound() tells whether this buffer is the current one.
    void verifyCurrentBufferObject() const {}

    /// @name Translation to and from OpenGL's targets and usage hints
    /// @throws InternalException for a value without a counterpart.
    /// @{
    static unsigned int Type2GL(Type type);
    static Type GL2Type(unsigned int target);
    static unsigned int Usage2GL(Usage usage);
    static Usage GL2Usage(unsigned int usage);
    /// @}

    /// Whether the current context has GL_ARB_pixel_buffer_object and GL_ARB_vertex_buffer_object.
    static bool IsSupported();

private:
    void convertTo(Type type);

    std::int64_t size_;
    Usage usage_;
    bool mapped_ = false;
};

} // namespace QOR::OGL
