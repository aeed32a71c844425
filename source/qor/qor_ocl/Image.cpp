#include "qor/qor_ocl/Image.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/ConstantTable.h"
#include "qor/qor_ocl/internal/Create.h"
#include "qor/qor_ogl/ogl/Renderbuffer.h"
#include "qor/qor_ogl/ogl/Texture2D.h"
#include "qor/qor_ogl/ogl/Texture3D.h"
#include "qor/qor_ogl/ogl/TextureRECT.h"

namespace QOR::OCL {
namespace {

constexpr cl_image_info kQueries[] = {CL_IMAGE_FORMAT,      CL_IMAGE_ELEMENT_SIZE, CL_IMAGE_ROW_PITCH,
                                      CL_IMAGE_SLICE_PITCH, CL_IMAGE_WIDTH,        CL_IMAGE_HEIGHT,
                                      CL_IMAGE_DEPTH};

constexpr const char* kNoMemory2D = "NULL host memory pointer passed to Image2D constructor.";
constexpr const char* kNoMemory3D = "NULL host memory pointer passed to Image3D constructor.";

void requireHostMemory(const void* hostMemory, const char* message)
{
    if (!hostMemory)
        QOR_THROW_MSG(message);
}

} // namespace

void Image::getInfo(ImageInfo info, std::size_t size, void* value, std::size_t* sizeReturned) const
{
    QOR_OCL_CHECK(internal::runtime().clGetImageInfo(id(), imageInfo(info), size, value, sizeReturned));
}

cl_image_info Image::imageInfo(ImageInfo info)
{
    return internal::constantOf(kQueries, info).value_or(0);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, cl_image_format format, std::size_t width,
                 std::size_t height, std::size_t rowPitch, void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory2D);
    QOR_OCL_CREATE(handle_, clCreateImage2D, context.id(), accessFlags(access) | CL_MEM_USE_HOST_PTR, &format,
                   width, height, rowPitch, hostMemory);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t rowPitch, void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory2D);
    QOR_OCL_CREATE(handle_, clCreateImage2D, context.id(),
                   allocationFlags(access, hostReachable) | CL_MEM_COPY_HOST_PTR, &format, width, height,
                   rowPitch, hostMemory);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t rowPitch)
{
    QOR_OCL_CREATE(handle_, clCreateImage2D, context.id(), allocationFlags(access, hostReachable), &format,
                   width, height, rowPitch, nullptr);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, OGL::Texture2D& texture,
                 unsigned int mipLevel)
{
    QOR_OCL_CREATE(handle_, clCreateFromGLTexture2D, context.id(), accessFlags(access), texture.target(),
                   static_cast<cl_GLint>(mipLevel), texture.objectID());
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, OGL::TextureRECT& texture,
                 unsigned int mipLevel)
{
    QOR_OCL_CREATE(handle_, clCreateFromGLTexture2D, context.id(), accessFlags(access), texture.target(),
                   static_cast<cl_GLint>(mipLevel), texture.objectID());
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, OGL::Renderbuffer& renderbuffer)
{
    QOR_OCL_CREATE(handle_, clCreateFromGLRenderbuffer, context.id(), accessFlags(access),
                   renderbuffer.objectID());
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, cl_image_format format, std::size_t width,
                 std::size_t height, std::size_t depth, std::size_t rowPitch, std::size_t slicePitch,
                 void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory3D);
    QOR_OCL_CREATE(handle_, clCreateImage3D, context.id(), accessFlags(access) | CL_MEM_USE_HOST_PTR, &format,
                   width, height, depth, rowPitch, slicePitch, hostMemory);
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
                 std::size_t slicePitch, void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory3D);
    QOR_OCL_CREATE(handle_, clCreateImage3D, context.id(),
                   allocationFlags(access, hostReachable) | CL_MEM_COPY_HOST_PTR, &format, width, height,
                   depth, rowPitch, slicePitch, hostMemory);
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
                 std::size_t slicePitch)
{
    QOR_OCL_CREATE(handle_, clCreateImage3D, context.id(), allocationFlags(access, hostReachable), &format,
                   width, height, depth, rowPitch, slicePitch, nullptr);
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, OGL::Texture3D& texture,
                 unsigned int mipLevel)
{
    QOR_OCL_CREATE(handle_, clCreateFromGLTexture3D, context.id(), accessFlags(access), texture.target(),
                   static_cast<cl_GLint>(mipLevel), texture.objectID());
}

} // namespace QOR::OCL
