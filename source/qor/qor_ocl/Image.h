#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/Memory.h"

#include <cstddef>

namespace QOR::OGL {
class Renderbuffer;
class Texture2D;
class Texture3D;
class TextureRECT;
} // namespace QOR::OGL

namespace QOR::OCL {

class Context;

/// What 2-D and 3-D images have in common.
///
/// In their constructors, sizes count pixels and pitches bytes. A pitch of 0 means tightly packed, and is the
/// only one that OpenCL accepts without host memory. `hostReachable` asks for storage that the host can reach
/// too (CL_MEM_ALLOC_HOST_PTR). An image of an OpenGL object needs a context that shares with the object's;
/// see ContextProperties, and CommandQueue::enqueueAcquireGLObjects() for its use.
class QOR_API Image : public Memory {
public:
    /// The queries of getInfo(). The format is a cl_image_format, every other value a size_t.
    enum ImageInfo : int {
        IMAGE_INFO_FORMAT,
        IMAGE_INFO_ELEMENT_SIZE,
        IMAGE_INFO_ROW_PITCH,
        IMAGE_INFO_SLICE_PITCH,
        IMAGE_INFO_WIDTH,
        IMAGE_INFO_HEIGHT,
        IMAGE_INFO_DEPTH,
    };

    /// Holds no image.
    Image() = default;

    using Memory::getInfo;

    /// As Memory::getInfo(), for the properties of images (clGetImageInfo).
    void getInfo(ImageInfo info, std::size_t size, void* value, std::size_t* sizeReturned) const;

protected:
    /// OpenCL's constant for a query, or 0 if it has none.
    static cl_image_info imageInfo(ImageInfo info);
};

/// A two-dimensional image (clCreateImage2D). See Image for the arguments.
class QOR_API Image2D : public Image {
public:
    /// An image that lives in `hostMemory`, which must outlast the last reference to it.
    /// @throws InternalException if `hostMemory` is null.
    Image2D(const Context& context, MemoryAccessFlags access, cl_image_format format, std::size_t width,
            std::size_t height, std::size_t rowPitch, void* hostMemory);

    /// An image that the runtime allocates and fills from `hostMemory` during the call.
    /// @throws InternalException if `hostMemory` is null.
    Image2D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
            std::size_t width, std::size_t height, std::size_t rowPitch, void* hostMemory);

    /// An image that the runtime allocates, with undefined contents.
    Image2D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
            std::size_t width, std::size_t height, std::size_t rowPitch);

    /// One level of an OpenGL texture (clCreateFromGLTexture2D).
    Image2D(const Context& context, MemoryAccessFlags access, OGL::Texture2D& texture, unsigned int mipLevel);

    /// An OpenGL rectangle texture, whose only level is 0 (clCreateFromGLTexture2D).
    Image2D(const Context& context, MemoryAccessFlags access, OGL::TextureRECT& texture,
            unsigned int mipLevel);

    /// An OpenGL renderbuffer (clCreateFromGLRenderbuffer).
    Image2D(const Context& context, MemoryAccessFlags access, OGL::Renderbuffer& renderbuffer);

private:
    Image2D() = default;
};

/// A three-dimensional image (clCreateImage3D). See Image for the arguments.
class QOR_API Image3D : public Image {
public:
    /// An image that lives in `hostMemory`, which must outlast the last reference to it.
    /// @throws InternalException if `hostMemory` is null.
    Image3D(const Context& context, MemoryAccessFlags access, cl_image_format format, std::size_t width,
            std::size_t height, std::size_t depth, std::size_t rowPitch, std::size_t slicePitch,
            void* hostMemory);

    /// An image that the runtime allocates and fills from `hostMemory` during the call.
    /// @throws InternalException if `hostMemory` is null.
    Image3D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
            std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
            std::size_t slicePitch, void* hostMemory);

    /// An image that the runtime allocates, with undefined contents.
    Image3D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
            std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
            std::size_t slicePitch);

    /// One level of an OpenGL texture (clCreateFromGLTexture3D).
    Image3D(const Context& context, MemoryAccessFlags access, OGL::Texture3D& texture, unsigned int mipLevel);

private:
    Image3D() = default;
};

} // namespace QOR::OCL
