#pragma once

#include "qor/qor_ocl/OpenCL.h"

// The entry points by group. Each list applies X to its names, in the order of the table's fields.
// clang-format off

/// OpenCL 1.0 with OpenGL sharing.
#define QOR_OCL_VERSION_1_0_FUNCTIONS(X) \
    X(clGetPlatformIDs) X(clGetPlatformInfo) X(clGetDeviceIDs) X(clGetDeviceInfo) X(clCreateContext) \
    X(clCreateContextFromType) X(clRetainContext) X(clReleaseContext) X(clGetContextInfo) \
    X(clCreateCommandQueue) X(clRetainCommandQueue) X(clReleaseCommandQueue) X(clGetCommandQueueInfo) \
    X(clSetCommandQueueProperty) X(clCreateBuffer) X(clCreateImage2D) X(clCreateImage3D) \
    X(clRetainMemObject) X(clReleaseMemObject) X(clGetSupportedImageFormats) X(clGetMemObjectInfo) \
    X(clGetImageInfo) X(clCreateSampler) X(clRetainSampler) X(clReleaseSampler) X(clGetSamplerInfo) \
    X(clCreateProgramWithSource) X(clCreateProgramWithBinary) X(clRetainProgram) X(clReleaseProgram) \
    X(clBuildProgram) X(clUnloadCompiler) X(clGetProgramInfo) X(clGetProgramBuildInfo) X(clCreateKernel) \
    X(clCreateKernelsInProgram) X(clRetainKernel) X(clReleaseKernel) X(clSetKernelArg) X(clGetKernelInfo) \
    X(clGetKernelWorkGroupInfo) X(clWaitForEvents) X(clGetEventInfo) X(clRetainEvent) X(clReleaseEvent) \
    X(clGetEventProfilingInfo) X(clFlush) X(clFinish) X(clEnqueueReadBuffer) X(clEnqueueWriteBuffer) \
    X(clEnqueueCopyBuffer) X(clEnqueueReadImage) X(clEnqueueWriteImage) X(clEnqueueCopyImage) \
    X(clEnqueueCopyImageToBuffer) X(clEnqueueCopyBufferToImage) X(clEnqueueMapBuffer) X(clEnqueueMapImage) \
    X(clEnqueueUnmapMemObject) X(clEnqueueNDRangeKernel) X(clEnqueueTask) X(clEnqueueNativeKernel) \
    X(clEnqueueMarker) X(clEnqueueWaitForEvents) X(clEnqueueBarrier) X(clCreateFromGLBuffer) \
    X(clCreateFromGLTexture2D) X(clCreateFromGLTexture3D) X(clCreateFromGLRenderbuffer) \
    X(clGetGLObjectInfo) X(clGetGLTextureInfo) X(clEnqueueAcquireGLObjects) X(clEnqueueReleaseGLObjects) \
    X(clGetExtensionFunctionAddress)

#define QOR_OCL_VERSION_1_1_FUNCTIONS(X) \
    X(clCreateSubBuffer) X(clSetMemObjectDestructorCallback) X(clCreateUserEvent) X(clSetUserEventStatus) \
    X(clSetEventCallback) X(clEnqueueReadBufferRect) X(clEnqueueWriteBufferRect) \
    X(clEnqueueCopyBufferRect)

#define QOR_OCL_DEVICE_FISSION_FUNCTIONS(X) \
    X(clReleaseDeviceEXT) X(clRetainDeviceEXT) X(clCreateSubDevicesEXT)

#define QOR_OCL_MIGRATE_MEMOBJECT_FUNCTIONS(X) X(clEnqueueMigrateMemObjectEXT)

#define QOR_OCL_GL_EVENT_FUNCTIONS(X) X(clCreateEventFromGLsyncKHR)

#define QOR_OCL_GL_SHARING_FUNCTIONS(X) X(clGetGLContextInfoKHR)

#define QOR_OCL_ICD_FUNCTIONS(X) X(clIcdGetPlatformIDsKHR)

// clang-format on

// The fields take their types from declarations that a host's later OpenCL version marks as deprecated.
#ifdef __GNUC__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif

namespace QOR::OCL {

/// The runtime's 89 entry points, each in a field of its own name and type.
///
/// A field is null until the ExtensionManager loads its group, and stays null if the runtime lacks it.
struct FunctionTable {
#define QOR_OCL_FIELD(name) decltype(&::name) name = nullptr;
    QOR_OCL_VERSION_1_0_FUNCTIONS(QOR_OCL_FIELD)
    QOR_OCL_VERSION_1_1_FUNCTIONS(QOR_OCL_FIELD)
    QOR_OCL_DEVICE_FISSION_FUNCTIONS(QOR_OCL_FIELD)
    QOR_OCL_MIGRATE_MEMOBJECT_FUNCTIONS(QOR_OCL_FIELD)
    QOR_OCL_GL_EVENT_FUNCTIONS(QOR_OCL_FIELD)
    QOR_OCL_GL_SHARING_FUNCTIONS(QOR_OCL_FIELD)
    QOR_OCL_ICD_FUNCTIONS(QOR_OCL_FIELD)
#undef QOR_OCL_FIELD
};

} // namespace QOR::OCL

#ifdef __GNUC__
#pragma GCC diagnostic pop
#endif
