// The fake "OpenCL.dll", for what no real runtime here can do: share with OpenGL, lack an entry point, show
// its reference counts, and fail on demand. It keeps everything in the state that a FakeOpenCL attaches.
// The build defines CL_API_ENTRY so that the functions which the OpenCL headers declare are exported.

#include "support/FakeOpenCLState.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace QOR::Test;
using Answers = FakeOpenCLState::Answers;
using Failure = FakeOpenCLState::Failure;
using Object = FakeOpenCLState::Object;

// The entry points use this without a check, so a state must be attached before the first of them
// is called. It belongs to the test, not to this module.
FakeOpenCLState* gState = nullptr;

// The destructor of this static object runs as the module is unloaded, which is how the state
// learns that the last handle has been freed. With no state attached there is nothing to tell.
const struct UnloadWatch {
    ~UnloadWatch()
    {
        if (gState)
            gState->isLoaded = false;
    }
} kUnloadWatch;

/// A platform's handle is the address of its version text; the one device's is that of the state.
cl_platform_id platformAt(std::size_t index)
{
    // The handle is good only while the elements of platformVersions stay where they are, because
    // platformAnswers() casts it back and reads the string.
    return reinterpret_cast<cl_platform_id>(&gState->platformVersions[index]);
}

cl_device_id theDevice()
{
    return reinterpret_cast<cl_device_id>(gState);
}

// OpenCL counts the closing null in the size of a text, so it has to be part of the stored answer:
// "Fake device" has 11 characters and is answered with 12 bytes.
std::string text(const std::string& characters)
{
    return characters + '\0';
}

/// Logs a fallible call and gives its result.
cl_int enter(const std::string& call)
{
    gState->calls.push_back(call);
    // The counter goes up whether the call succeeds or not, and the comparison is for equality. So
    // one call fails, and those after it succeed again until failAfter() picks another.
    return gState->fallibleCalls++ == gState->failingCall ? FakeOpenCLState::kInjectedError : CL_SUCCESS;
}

// Makes an object with one reference and gives its address as the handle, so the elements of
// objects must not move when more are added. The object is labelled with the latest line of the
// log, so enter() must have logged the creating call first.
template <typename Handle>
Handle newObject(const Answers& answers = {})
{
    return reinterpret_cast<Handle>(&gState->objects.emplace_back(Object{gState->calls.back(), 1, answers}));
}

// Success stores CL_SUCCESS and returns a new object. For an injected failure the mode decides:
// Null stores the error and returns null, NullUnanswered returns null and leaves *error as the
// caller set it, and WithHandle stores the error but still returns an object, which holds a
// reference and shows up in liveObjects() until it is released.
template <typename Handle>
Handle create(const std::string& call, cl_int* error, const Answers& answers = {})
{
    const cl_int result = enter(call);
    if (error && (result == CL_SUCCESS || gState->failure != Failure::NullUnanswered))
        *error = result;
    return result == CL_SUCCESS || gState->failure == Failure::WithHandle ? newObject<Handle>(answers)
                                                                          : nullptr;
}

// Changes the reference count of an object from newObject(). This logs directly instead of through
// enter(), so retains and releases do not use up the successes given to failAfter() and are not
// failed by it.
cl_int count(const char* function, void* handle, int change)
{
    gState->calls.push_back(call(function, handle));
    auto* object = static_cast<Object*>(handle);
    // An object whose count has dropped to 0 stays in the list, so that a late retain or release
    // finds the 0 here and is noted as a misuse instead of touching freed memory.
    if (!object || object->references == 0) {
        gState->misuses.push_back(gState->calls.back());
        return CL_INVALID_VALUE;
    }
    object->references += change;
    return CL_SUCCESS;
}

// Serves the clGet...Info functions. A caller may pass a null value to learn the size and then ask
// again with a buffer; both calls are logged, and each can be the one that fails.
cl_int answer(const std::string& call, Answers answers, cl_uint query, std::size_t size, void* value,
              std::size_t* sizeReturned)
{
    if (const cl_int result = enter(call))
        return result;

    // An answer that the test has put into the state wins over the object's own, for whichever
    // handle is asked. The whole map can be replaced because only this one query is looked up in
    // it.
    if (gState->answers.count(query))
        answers = gState->answers;
    const auto found = answers.find(query);
    // The size matters only when there is a buffer. For a 12-byte answer, a buffer of 11 gives
    // CL_INVALID_VALUE and writes nothing, while one of 12 or more is filled with 12 bytes.
    if (found == answers.end() || (value && size < found->second.size()))
        return CL_INVALID_VALUE;

    if (value)
        std::memcpy(value, found->second.data(), found->second.size());
    if (sizeReturned)
        *sizeReturned = found->second.size();
    return CL_SUCCESS;
}

// A null handle has no answers, so its query ends in CL_INVALID_VALUE unless the state answers it.
// The empty map is static because a reference to it is returned.
const Answers& answersOf(void* handle)
{
    static const Answers kNone;
    return handle ? static_cast<Object*>(handle)->answers : kNone;
}

// The handle must be one that platformAt() gave, as it is read back as a string.
Answers platformAnswers(cl_platform_id platform)
{
    return {{CL_PLATFORM_VERSION, text(*reinterpret_cast<const std::string*>(platform))},
            {CL_PLATFORM_NAME, text("Fake platform")}};
}

// The device names the first platform as its own, even when it was listed for another one, so
// platformVersions must not be empty here.
Answers deviceAnswers()
{
    return {{CL_DEVICE_PLATFORM, bytesOf(platformAt(0))}, {CL_DEVICE_NAME, text("Fake device")}};
}

/// Answers a call that gives a number of handles, the handles, or both.
template <typename Handle, typename Make>
cl_int list(const std::string& call, std::size_t available, cl_uint capacity, Handle* handles,
            cl_uint* number, Make make)
{
    if (const cl_int result = enter(call))
        return result;
    // The smaller of capacity and available limits what is written, but the number reported below
    // is the full one. With 2 available and a capacity of 1, one handle is written and 2 is
    // reported. make() runs only for handles that are written, so a call that just asks for the
    // number creates no objects.
    for (std::size_t i = 0; handles && i < std::min<std::size_t>(capacity, available); ++i)
        handles[i] = make(i);
    if (number)
        *number = static_cast<cl_uint>(available);
    return CL_SUCCESS;
}

// Nothing is queued or run. A caller that asks for an event gets one that is complete from the
// start and has one reference, which must be released like that of any other object.
cl_int enqueue(const std::string& call, cl_command_queue queue, cl_command_type type, cl_event* event)
{
    if (const cl_int result = enter(call))
        return result;
    if (event)
        *event = newObject<cl_event>({{CL_EVENT_COMMAND_QUEUE, bytesOf(queue)},
                                      {CL_EVENT_COMMAND_TYPE, bytesOf(type)},
                                      {CL_EVENT_COMMAND_EXECUTION_STATUS, bytesOf(CL_COMPLETE)}});
    return CL_SUCCESS;
}

// Keeps the type and flags for later queries. clGetImageInfo reads the same answers, so a format
// or a width is known only if the test puts it into the state's answers.
cl_mem createMemory(const std::string& call, cl_mem_object_type type, cl_mem_flags flags, cl_int* error)
{
    return create<cl_mem>(call, error, {{CL_MEM_TYPE, bytesOf(type)}, {CL_MEM_FLAGS, bytesOf(flags)}});
}

/// With its closing 0.
Array<cl_context_properties> propertyList(const cl_context_properties* properties)
{
    // The list is made of pairs of a name and a value, so only every second entry is tested and a
    // value of 0 does not end it. For {name, value, 0} the end is found at 2 and the count is 3.
    // The list itself must not be null.
    std::size_t end = 0;
    while (properties[end] != 0)
        end += 2;
    return {properties, end + 1};
}

cl_context createContext(const std::string& call, const cl_context_properties* properties, cl_int* error)
{
    // The bytes are copied, closing 0 included, since the caller's array may be gone by the time
    // CL_CONTEXT_PROPERTIES is queried. The devices answered are the single fake one, whatever the
    // caller listed.
    const std::string bytes(reinterpret_cast<const char*>(properties),
                            propertyList(properties).count * sizeof(*properties));
    return create<cl_context>(call, error,
                              {{CL_CONTEXT_DEVICES, bytesOf(theDevice())}, {CL_CONTEXT_PROPERTIES, bytes}});
}

// A program counts as built from its creation, with a log that holds just the closing null;
// clBuildProgram() does not change these answers. A test that needs a failed build has to override
// them through the state.
cl_program createProgram(const std::string& call, cl_int* error)
{
    return create<cl_program>(
        call, error,
        {{CL_PROGRAM_BUILD_STATUS, bytesOf(CL_BUILD_SUCCESS)}, {CL_PROGRAM_BUILD_LOG, text("")}});
}

using ContextNotify = void(CL_CALLBACK*)(const char*, const void*, std::size_t, void*);

} // namespace

// Exported with C linkage so that FakeOpenCL can look it up by its plain name. Passing null
// detaches the state, after which unloading the module no longer writes to it.
extern "C" CL_API_ENTRY void attachFakeOpenCL(FakeOpenCLState* attached)
{
    gState = attached;
    if (gState)
        gState->isLoaded = true;
}

// References

#define QOR_FAKE_COUNTED(Name, Handle)                                                                       \
    cl_int clRetain##Name(Handle handle)                                                                     \
    {                                                                                                        \
        return count(__func__, handle, 1);                                                                   \
    }                                                                                                        \
    cl_int clRelease##Name(Handle handle)                                                                    \
    {                                                                                                        \
        return count(__func__, handle, -1);                                                                  \
    }

// In each generated function __func__ is that function's own name, so the log tells
// clRetainContext from clReleaseContext although both end up in count().
QOR_FAKE_COUNTED(Context, cl_context)
QOR_FAKE_COUNTED(CommandQueue, cl_command_queue)
QOR_FAKE_COUNTED(MemObject, cl_mem)
QOR_FAKE_COUNTED(Sampler, cl_sampler)
QOR_FAKE_COUNTED(Program, cl_program)
QOR_FAKE_COUNTED(Kernel, cl_kernel)
QOR_FAKE_COUNTED(Event, cl_event)

// Queries

#define QOR_FAKE_QUERY(function, Handle, answers)                                                            \
    cl_int function(Handle handle, cl_uint query, std::size_t size, void* value, std::size_t* sizeReturned)  \
    {                                                                                                        \
        return answer(call(__func__, handle, query, size), answers, query, size, value, sizeReturned);       \
    }

QOR_FAKE_QUERY(clGetPlatformInfo, cl_platform_id, platformAnswers(handle))
QOR_FAKE_QUERY(clGetDeviceInfo, cl_device_id, deviceAnswers())
QOR_FAKE_QUERY(clGetContextInfo, cl_context, answersOf(handle))
QOR_FAKE_QUERY(clGetMemObjectInfo, cl_mem, answersOf(handle))
QOR_FAKE_QUERY(clGetImageInfo, cl_mem, answersOf(handle))
QOR_FAKE_QUERY(clGetSamplerInfo, cl_sampler, answersOf(handle))
QOR_FAKE_QUERY(clGetEventInfo, cl_event, answersOf(handle))

cl_int clGetProgramBuildInfo(cl_program program, cl_device_id device, cl_uint query, std::size_t size,
                             void* value, std::size_t* sizeReturned)
{
    // Written out because of the extra device argument, which is logged but does not affect the
    // answer.
    return answer(call(__func__, program, device, query, size), answersOf(program), query, size, value,
                  sizeReturned);
}

// Platforms, devices and contexts

cl_int clGetPlatformIDs(cl_uint capacity, cl_platform_id* platforms, cl_uint* number)
{
    // The test sets the number of platforms by the number of version texts; with none, the call
    // still succeeds and reports 0.
    return list(call(__func__, capacity), gState->platformVersions.size(), capacity, platforms, number,
                platformAt);
}

cl_int clGetDeviceIDs(cl_platform_id platform, cl_device_type type, cl_uint capacity, cl_device_id* devices,
                      cl_uint* number)
{
    // The one device is reported for every platform and type; the arguments show up only in the
    // log.
    return list(call(__func__, platform, type, capacity), 1, capacity, devices, number,
                [](std::size_t) { return theDevice(); });
}

cl_context clCreateContext(const cl_context_properties* properties, cl_uint number,
                           const cl_device_id* devices, ContextNotify notify, void* userData, cl_int* error)
{
    // The properties and devices are logged by their contents, while notify and userData are only
    // logged and never called or used.
    return createContext(call(__func__, propertyList(properties), Array{devices, number}, notify, userData),
                         properties, error);
}

cl_context clCreateContextFromType(const cl_context_properties* properties, cl_device_type type,
                                   ContextNotify notify, void* userData, cl_int* error)
{
    cl_context context =
        createContext(call(__func__, propertyList(properties), type, notify, userData), properties, error);

    // There is no accelerator. Like PoCL, return a handle all the same, which must not be released.
    if (context && type == CL_DEVICE_TYPE_ACCELERATOR) {
        // The context just made is the last object. Taking its reference away keeps it out of
        // liveObjects() and turns any release of it into a misuse. Only the exact type
        // CL_DEVICE_TYPE_ACCELERATOR gets here, and then error must not be null.
        gState->objects.back().references = 0;
        *error = CL_DEVICE_NOT_FOUND;
    }
    return context;
}

// Memory objects and samplers

cl_mem clCreateBuffer(cl_context context, cl_mem_flags flags, std::size_t size, void* host, cl_int* error)
{
    // No storage is set aside and the host memory is not read; size and pointer go into the log
    // only.
    return createMemory(call(__func__, context, flags, size, host), CL_MEM_OBJECT_BUFFER, flags, error);
}

cl_mem clCreateImage2D(cl_context context, cl_mem_flags flags, const cl_image_format* format,
                       std::size_t width, std::size_t height, std::size_t rowPitch, void* host, cl_int* error)
{
    // The two fields of the format are logged instead of its address, so that a test can predict
    // the text. The format must therefore not be null.
    return createMemory(call(__func__, context, flags, format->image_channel_order,
                             format->image_channel_data_type, width, height, rowPitch, host),
                        CL_MEM_OBJECT_IMAGE2D, flags, error);
}

cl_mem clCreateImage3D(cl_context context, cl_mem_flags flags, const cl_image_format* format,
                       std::size_t width, std::size_t height, std::size_t depth, std::size_t rowPitch,
                       std::size_t slicePitch, void* host, cl_int* error)
{
    return createMemory(call(__func__, context, flags, format->image_channel_order,
                             format->image_channel_data_type, width, height, depth, rowPitch, slicePitch,
                             host),
                        CL_MEM_OBJECT_IMAGE3D, flags, error);
}

cl_mem clCreateFromGLBuffer(cl_context context, cl_mem_flags flags, cl_GLuint name, cl_int* error)
{
    // The OpenGL name is not looked up, so these sharing functions need no OpenGL context and
    // accept any name.
    return createMemory(call(__func__, context, flags, name), CL_MEM_OBJECT_BUFFER, flags, error);
}

cl_mem clCreateFromGLTexture2D(cl_context context, cl_mem_flags flags, cl_GLenum target, cl_GLint level,
                               cl_GLuint name, cl_int* error)
{
    // The memory type follows from the function and not from the target, so a cube map face is a
    // 2D image as well.
    return createMemory(call(__func__, context, flags, target, level, name), CL_MEM_OBJECT_IMAGE2D, flags,
                        error);
}

cl_mem clCreateFromGLTexture3D(cl_context context, cl_mem_flags flags, cl_GLenum target, cl_GLint level,
                               cl_GLuint name, cl_int* error)
{
    return createMemory(call(__func__, context, flags, target, level, name), CL_MEM_OBJECT_IMAGE3D, flags,
                        error);
}

cl_mem clCreateFromGLRenderbuffer(cl_context context, cl_mem_flags flags, cl_GLuint name, cl_int* error)
{
    // A renderbuffer is reported as a 2D image, since OpenCL has no memory type of its own for it.
    return createMemory(call(__func__, context, flags, name), CL_MEM_OBJECT_IMAGE2D, flags, error);
}

cl_sampler clCreateSampler(cl_context context, cl_bool normalized, cl_addressing_mode addressing,
                           cl_filter_mode filter, cl_int* error)
{
    // Each setting is stored in the type of its parameter, which gives the answer the size that a
    // caller's variable of that type has.
    return create<cl_sampler>(call(__func__, context, normalized, addressing, filter), error,
                              {{CL_SAMPLER_NORMALIZED_COORDS, bytesOf(normalized)},
                               {CL_SAMPLER_ADDRESSING_MODE, bytesOf(addressing)},
                               {CL_SAMPLER_FILTER_MODE, bytesOf(filter)}});
}

// Programs and kernels

cl_program clCreateProgramWithSource(cl_context context, cl_uint number, const char** texts,
                                     const std::size_t* lengths, cl_int* error)
{
    // The log gets the number of texts but the characters of the first one only. They are taken by
    // length and need no closing null, so lengths must be given and number must be at least 1.
    return createProgram(call(__func__, context, number, std::string(texts[0], lengths[0])), error);
}

cl_program clCreateProgramWithBinary(cl_context context, cl_uint number, const cl_device_id* devices,
                                     const std::size_t* sizes, const unsigned char** /*binaries*/,
                                     cl_int* /*statuses*/, cl_int* error)
{
    // Only the sizes of the binaries are logged. The statuses are left as the caller set them.
    return createProgram(call(__func__, context, Array{devices, number}, Array{sizes, number}), error);
}

cl_int clBuildProgram(cl_program program, cl_uint number, const cl_device_id* devices, const char* options,
                      void(CL_CALLBACK* notify)(cl_program, void*), void* userData)
{
    const Array targets{devices, number};
    // A null options pointer is logged as null, apart from an empty text, because a std::string
    // cannot be made from null.
    const cl_int result =
        enter(options ? call(__func__, program, targets, std::string(options), notify, userData)
                      : call(__func__, program, targets, nullptr, notify, userData));
    // The callback runs on the calling thread before this function returns, so the caller must
    // have everything ready that it uses. An injected failure skips it.
    if (notify && result == CL_SUCCESS)
        notify(program, userData);
    return result;
}

cl_kernel clCreateKernel(cl_program program, const char* name, cl_int* error)
{
    // Any name gives a kernel, as the source is not looked at. The name is logged as text, not as
    // an address.
    return create<cl_kernel>(call(__func__, program, std::string(name)), error);
}

cl_int clCreateKernelsInProgram(cl_program program, cl_uint capacity, cl_kernel* kernels, cl_uint* number)
{
    // The test chooses the number through kernelCount. All kernels of one call carry the same
    // label, since nothing is logged between them.
    return list(call(__func__, program, capacity), gState->kernelCount, capacity, kernels, number,
                [](std::size_t) { return newObject<cl_kernel>(); });
}

cl_int clSetKernelArg(cl_kernel kernel, cl_uint index, std::size_t size, const void* /*value*/)
{
    // The value is neither copied nor logged, so a test sees the index and size of an argument but
    // not its contents.
    return enter(call(__func__, kernel, index, size));
}

// Queues and events

cl_command_queue clCreateCommandQueue(cl_context context, cl_device_id device,
                                      cl_command_queue_properties properties, cl_int* error)
{
    return create<cl_command_queue>(call(__func__, context, device, properties), error);
}

cl_int clEnqueueNDRangeKernel(cl_command_queue queue, cl_kernel kernel, cl_uint dimensions,
                              const std::size_t* offset, const std::size_t* global, const std::size_t* local,
                              cl_uint waits, const cl_event* waitList, cl_event* event)
{
    // The ranges are logged with as many entries as there are dimensions, and the wait list by its
    // handles. The kernel does not run, so its output buffers do not change.
    return enqueue(call(__func__, queue, kernel, Array{offset, dimensions}, Array{global, dimensions},
                        Array{local, dimensions}, Array{waitList, waits}),
                   queue, CL_COMMAND_NDRANGE_KERNEL, event);
}

cl_int clEnqueueReadBuffer(cl_command_queue queue, cl_mem buffer, cl_bool blocking, std::size_t offset,
                           std::size_t size, void* data, cl_uint waits, const cl_event* waitList,
                           cl_event* event)
{
    // The memory at data is not written, even for a blocking read; what the caller had there
    // stays.
    return enqueue(call(__func__, queue, buffer, blocking, offset, size, data, Array{waitList, waits}), queue,
                   CL_COMMAND_READ_BUFFER, event);
}

cl_int clEnqueueWriteBuffer(cl_command_queue queue, cl_mem buffer, cl_bool blocking, std::size_t offset,
                            std::size_t size, const void* data, cl_uint waits, const cl_event* waitList,
                            cl_event* event)
{
    return enqueue(call(__func__, queue, buffer, blocking, offset, size, data, Array{waitList, waits}), queue,
                   CL_COMMAND_WRITE_BUFFER, event);
}

cl_int clEnqueueReadImage(cl_command_queue queue, cl_mem image, cl_bool blocking, const std::size_t* origin,
                          const std::size_t* region, std::size_t rowPitch, std::size_t slicePitch, void* data,
                          cl_uint waits, const cl_event* waitList, cl_event* event)
{
    // Origin and region have three entries in OpenCL even for a 2D image, so the length is fixed.
    return enqueue(call(__func__, queue, image, blocking, Array{origin, 3}, Array{region, 3}, rowPitch,
                        slicePitch, data, Array{waitList, waits}),
                   queue, CL_COMMAND_READ_IMAGE, event);
}

cl_int clEnqueueAcquireGLObjects(cl_command_queue queue, cl_uint number, const cl_mem* objects, cl_uint waits,
                                 const cl_event* waitList, cl_event* event)
{
    // Which objects are acquired is not tracked. A test that cares about pairs of acquire and
    // release has to compare the log.
    return enqueue(call(__func__, queue, Array{objects, number}, Array{waitList, waits}), queue,
                   CL_COMMAND_ACQUIRE_GL_OBJECTS, event);
}

cl_int clEnqueueReleaseGLObjects(cl_command_queue queue, cl_uint number, const cl_mem* objects, cl_uint waits,
                                 const cl_event* waitList, cl_event* event)
{
    return enqueue(call(__func__, queue, Array{objects, number}, Array{waitList, waits}), queue,
                   CL_COMMAND_RELEASE_GL_OBJECTS, event);
}

cl_int clEnqueueMarker(cl_command_queue queue, cl_event* event)
{
    return enqueue(call(__func__, queue), queue, CL_COMMAND_MARKER, event);
}

cl_int clEnqueueBarrier(cl_command_queue queue)
{
    // A barrier gives no event, so it needs enter() alone.
    return enter(call(__func__, queue));
}

cl_int clFlush(cl_command_queue queue)
{
    return enter(call(__func__, queue));
}

cl_int clFinish(cl_command_queue queue)
{
    // There is never work outstanding, so this returns at once.
    return enter(call(__func__, queue));
}

cl_int clWaitForEvents(cl_uint number, const cl_event* events)
{
    // Events are complete when they are made, so there is nothing to wait for. The handles are
    // logged but not checked, and waiting on a released event is not noted as a misuse.
    return enter(call(__func__, Array{events, number}));
}
