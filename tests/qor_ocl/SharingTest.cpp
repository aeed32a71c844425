// Real OpenGL objects on the fake runtime: no real runtime here shares with OpenGL.

#include "qor/ogl.h"
#include "qor_ocl/Fixtures.h"
#include "support/ContextFixture.h"

namespace QOR::Test {
namespace {

// The base fixture supplies a GL context, which the OpenCL context made here shares, so each test
// can wrap GL objects in OpenCL ones.
class Sharing : public ContextFixture {
protected:
    OCL::Context makeSharingContext() const
    {
        // The properties name the platform first, then both handles of the GL context: the render
        // context and the device context it draws to.
        OCL::ContextProperties properties(OCL::platforms().at(0));
        properties.setSharedRenderContext(context.renderContext());
        properties.setDisplayContext(context.deviceContext());
        return {properties, OCL::Device::TYPE_GPU};
    }

    // Members are built in this order and destroyed in reverse: the fake has to stand before the
    // library initializes, and the library before a context can be made from its platforms.
    FakeOpenCL fake;
    OCL::AutoInitializer openCL;
    OCL::Context shared = makeSharingContext();
};

TEST_F(Sharing, OpenGLObjectsArePassedByNameAndTarget)
{
    constexpr auto kFormat = OGL::Texture::INTERNAL_FORMAT_RGBA8;
    OGL::Buffer buffer(16, OGL::Buffer::BUFFER_TYPE_ARRAY, OGL::Buffer::USAGE_STATIC_DRAW, nullptr);
    OGL::Renderbuffer renderbuffer(GL_RGBA8, 4, 4);
    OGL::TextureRECT rectangle(kFormat, 4, 4, nullptr);
    OGL::Texture3D volume(kFormat, 16, 16, 16, true);
    OGL::Texture2D plane(kFormat, 16, 16, true, nullptr);
    // Setting up has made calls of its own; they are dropped here so that the list below holds the
    // five creations and nothing else.
    fake.takeCalls();

    const OCL::Buffer fromBuffer(shared, kReadOnly, buffer);
    const OCL::Image2D fromRenderbuffer(shared, kWriteOnly, renderbuffer);
    const OCL::Image2D fromRectangle(shared, kReadWrite, rectangle, 0);
    // Level 3 exists because a 16x16x16 volume halves to 8, 4 and then 2. The plane's level 4 is
    // its last, 1x1, while a rectangle texture has no level but 0.
    const OCL::Image3D fromVolume(shared, kReadOnly, volume, 3);
    const OCL::Image2D fromPlane(shared, kWriteOnly, plane, 4);
    EXPECT_THAT(fake.takeCalls(),
                ElementsAre(call("clCreateFromGLBuffer", shared.id(), CL_MEM_READ_ONLY, buffer.objectID()),
                            call("clCreateFromGLRenderbuffer", shared.id(), CL_MEM_WRITE_ONLY,
                                 renderbuffer.objectID()),
                            call("clCreateFromGLTexture2D", shared.id(), CL_MEM_READ_WRITE,
                                 GL_TEXTURE_RECTANGLE, 0, rectangle.objectID()),
                            call("clCreateFromGLTexture3D", shared.id(), CL_MEM_READ_ONLY, GL_TEXTURE_3D, 3,
                                 volume.objectID()),
                            call("clCreateFromGLTexture2D", shared.id(), CL_MEM_WRITE_ONLY, GL_TEXTURE_2D, 4,
                                 plane.objectID())));

    OCL::CommandQueue queue(shared, shared.devices().at(0), false, false);
    // The order differs from that of creation, and the handles must reach the runtime in just this
    // order.
    const std::vector<OCL::Memory> objects{fromPlane, fromBuffer};
    const std::vector handles{fromPlane.id(), fromBuffer.id()};
    const std::vector acquired{queue.enqueueAcquireGLObjects(objects)};
    // The event of the acquisition becomes the wait list of the release; the acquisition itself
    // has nothing to wait for and passes null.
    const OCL::Event released = queue.enqueueReleaseGLObjects(objects, acquired);
    EXPECT_EQ(fake.origin(acquired[0]), call("clEnqueueAcquireGLObjects", queue.id(), handles, nullptr));
    EXPECT_EQ(fake.origin(released),
              call("clEnqueueReleaseGLObjects", queue.id(), handles, std::vector{acquired[0].id()}));

    // A runtime without sharing may return null and leave the error code alone.
    fake.failAfter(0, FakeOpenCL::Failure::NullUnanswered);
    // With no error code to go by, the constructor has to take the null handle itself as the
    // failure.
    EXPECT_THROW(OCL::Buffer(shared, kReadOnly, buffer), OCL::ExceptionOCL);
}

} // namespace
} // namespace QOR::Test
