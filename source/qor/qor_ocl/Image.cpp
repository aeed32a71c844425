#include "qor/qor_ocl/Image.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/ConstantTable.h"
#include "qor/qor_ogl/ogl/Renderbuffer.h"
#include "qor/qor_ogl/ogl/Texture2D.h"
#include "qor/qor_ogl/ogl/Texture3D.h"
#include "qor/qor_ogl/ogl/TextureRECT.h"

namespace QOR::OCL {
namespace {

using internal::runtime;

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

/// Stores the result before the check, so that the image's destructor releases whatever the runtime returned.
template <typename Function, typename... Arguments>
void create(cl_mem& handle, Function function, const Context& context, cl_mem_flags flags,
            Arguments... arguments)
{
    cl_int error = internal::kUnanswered;
    handle = function(context.id(), flags, arguments..., &error);
    QOR_OCL_CHECK(error);
}

} // namespace

void Image::getInfo(ImageInfo info, std::size_t size, void* value, std::size_t* sizeReturned) const
{
    QOR_OCL_CHECK(runtime().clGetImageInfo(id(), imageInfo(info), size, value, sizeReturned));
}

cl_image_info Image::imageInfo(ImageInfo info)
{
    return internal::constantOf(kQueries, info).value_or(0);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, cl_image_format format, std::size_t width,
                 std::size_t height, std::size_t rowPitch, void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory2D);
    create(handle_, runtime().clCreateImage2D, context, accessFlags(access) | CL_MEM_USE_HOST_PTR, &format,
           width, height, rowPitch, hostMemory);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t rowPitch, void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory2D);
    create(handle_, runtime().clCreateImage2D, context,
           allocationFlags(access, hostReachable) | CL_MEM_COPY_HOST_PTR, &format, width, height, rowPitch,
           hostMemory);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t rowPitch)
{
    create(handle_, runtime().clCreateImage2D, context, allocationFlags(access, hostReachable), &format,
           width, height, rowPitch, nullptr);
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, OGL::Texture2D& texture,
                 unsigned int mipLevel)
{
    create(handle_, runtime().clCreateFromGLTexture2D, context, accessFlags(access), texture.target(),
           static_cast<cl_GLint>(mipLevel), texture.objectID());
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, OGL::TextureRECT& texture,
                 unsigned int mipLevel)
{
    create(handle_, runtime().clCreateFromGLTexture2D, context, accessFlags(access), texture.target(),
           static_cast<cl_GLint>(mipLevel), texture.objectID());
}

Image2D::Image2D(const Context& context, MemoryAccessFlags access, OGL::Renderbuffer& renderbuffer)
{
    create(handle_, runtime().clCreateFromGLRenderbuffer, context, accessFlags(access),
           renderbuffer.objectID());
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, cl_image_format format, std::size_t width,
                 std::size_t height, std::size_t depth, std::size_t rowPitch, std::size_t slicePitch,
                 void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory3D);
    create(handle_, runtime().clCreateImage3D, context, accessFlags(access) | CL_MEM_USE_HOST_PTR, &format,
           width, height, depth, rowPitch, slicePitch, hostMemory);
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
                 std::size_t slicePitch, void* hostMemory)
{
    requireHostMemory(hostMemory, kNoMemory3D);
    create(handle_, runtime().clCreateImage3D, context,
           allocationFlags(access, hostReachable) | CL_MEM_COPY_HOST_PTR, &format, width, height, depth,
           rowPitch, slicePitch, hostMemory);
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, bool hostReachable, cl_image_format format,
                 std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
                 std::size_t slicePitch)
{
    create(handle_, runtime().clCreateImage3D, context, allocationFlags(access, hostReachable), &format,
           width, height, depth, rowPitch, slicePitch, nullptr);
}

Image3D::Image3D(const Context& context, MemoryAccessFlags access, OGL::Texture3D& texture,
                 unsigned int mipLevel)
{
    create(handle_, runtime().clCreateFromGLTexture3D, context, accessFlags(access), texture.target(),
           static_cast<cl_GLint>(mipLevel), texture.objectID());
}

} // namespace QOR::OCL
