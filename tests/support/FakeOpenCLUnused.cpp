// The entry points of the fake "OpenCL.dll" that the library looks up but never calls. Only their names
// count, so they stand apart from the OpenCL headers.

#include <cstdlib>

#define QOR_FAKE_UNUSED(name)                                                                                \
    extern "C" CL_API_ENTRY void name()                                                                      \
    {                                                                                                        \
        std::abort();                                                                                        \
    }

#ifndef QOR_FAKE_INCOMPLETE
QOR_FAKE_UNUSED(clUnloadCompiler)
#endif

QOR_FAKE_UNUSED(clGetCommandQueueInfo)
QOR_FAKE_UNUSED(clSetCommandQueueProperty)
QOR_FAKE_UNUSED(clGetSupportedImageFormats)
QOR_FAKE_UNUSED(clGetProgramInfo)
QOR_FAKE_UNUSED(clGetKernelInfo)
QOR_FAKE_UNUSED(clGetKernelWorkGroupInfo)
QOR_FAKE_UNUSED(clGetEventProfilingInfo)
QOR_FAKE_UNUSED(clEnqueueCopyBuffer)
QOR_FAKE_UNUSED(clEnqueueWriteImage)
QOR_FAKE_UNUSED(clEnqueueCopyImage)
QOR_FAKE_UNUSED(clEnqueueCopyImageToBuffer)
QOR_FAKE_UNUSED(clEnqueueCopyBufferToImage)
QOR_FAKE_UNUSED(clEnqueueMapBuffer)
QOR_FAKE_UNUSED(clEnqueueMapImage)
QOR_FAKE_UNUSED(clEnqueueUnmapMemObject)
QOR_FAKE_UNUSED(clEnqueueTask)
QOR_FAKE_UNUSED(clEnqueueNativeKernel)
QOR_FAKE_UNUSED(clEnqueueWaitForEvents)
QOR_FAKE_UNUSED(clGetGLObjectInfo)
QOR_FAKE_UNUSED(clGetGLTextureInfo)
QOR_FAKE_UNUSED(clGetExtensionFunctionAddress)
QOR_FAKE_UNUSED(clCreateSubBuffer)
QOR_FAKE_UNUSED(clSetMemObjectDestructorCallback)
QOR_FAKE_UNUSED(clCreateUserEvent)
QOR_FAKE_UNUSED(clSetUserEventStatus)
QOR_FAKE_UNUSED(clEnqueueReadBufferRect)
QOR_FAKE_UNUSED(clEnqueueWriteBufferRect)
QOR_FAKE_UNUSED(clEnqueueCopyBufferRect)
QOR_FAKE_UNUSED(clReleaseDeviceEXT)
QOR_FAKE_UNUSED(clCreateSubDevicesEXT)
QOR_FAKE_UNUSED(clEnqueueMigrateMemObjectEXT)
QOR_FAKE_UNUSED(clCreateEventFromGLsyncKHR)
QOR_FAKE_UNUSED(clGetGLContextInfoKHR)
QOR_FAKE_UNUSED(clIcdGetPlatformIDsKHR)
