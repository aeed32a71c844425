#pragma once

#include "qor/Export.h"
#include "qor/core/math/region_2d/IntegerRect.h"
#include "qor/qor_ocl/Event.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"
#include "qor/qor_ocl/Range.h"

#include <cstddef>
#include <vector>

namespace QOR::OCL {

class Buffer;
class Context;
class Device;
class Image;
class Image2D;
class Kernel;
class Memory;

/// Puts work on one device of a context.
///
/// A command starts only when the events in its `waitList` are complete, and is followed through the Event
/// returned. Until that is complete, a transfer that does not block may still use the host's memory.
class QOR_API CommandQueue : public OpenCLObjectWrapper<cl_command_queue> {
public:
    /// Calls clCreateCommandQueue.
    /// @param outOfOrder lets commands overtake each other, as far as wait lists and barriers allow.
    /// @param profiling makes the runtime time each command, for clGetEventProfilingInfo.
    CommandQueue(const Context& context, const Device& device, bool outOfOrder, bool profiling);

    /// @name Running a kernel (clEnqueueNDRangeKernel)
    /// Runs it, with the arguments that it has now, once for each point of `global`. `local` is the size of a
    /// work-group; if its first value is 0, the runtime chooses. The third range is ignored: the work always
    /// starts at the origin.
    /// @{
    Event enqueueKernel(const Kernel& kernel, const Range<1>& global, const Range<1>& local,
                        const Range<1>& ignored, const std::vector<Event>& waitList = {});
    Event enqueueKernel(const Kernel& kernel, const Range<2>& global, const Range<2>& local,
                        const Range<2>& ignored, const std::vector<Event>& waitList = {});
    Event enqueueKernel(const Kernel& kernel, const Range<3>& global, const Range<3>& local,
                        const Range<3>& ignored, const std::vector<Event>& waitList = {});
    /// @}

    /// An event that is complete when all earlier commands are (clEnqueueMarker).
    Event enqueueMarker();

    /// Holds later commands back until all earlier ones are complete (clEnqueueBarrier).
    void enqueueBarrier();

    /// Copies `size` bytes from `data` into a buffer, from byte `offset` on (clEnqueueWriteBuffer).
    Event enqueueWrite(Buffer& buffer, std::size_t offset, std::size_t size, const void* data,
                       const std::vector<Event>& waitList = {});

    /// As enqueueWrite(), but returns only when `data` is free again.
    Event enqueueBlockingWrite(Buffer& buffer, std::size_t offset, std::size_t size, const void* data,
                               const std::vector<Event>& waitList = {});

    /// Copies `size` bytes of a buffer, from byte `offset` on, to `data` (clEnqueueReadBuffer).
    Event enqueueRead(const Buffer& buffer, std::size_t offset, std::size_t size, void* data,
                      const std::vector<Event>& waitList = {});

    /// As enqueueRead(), but returns only when `data` is filled.
    Event enqueueBlockingRead(const Buffer& buffer, std::size_t offset, std::size_t size, void* data,
                              const std::vector<Event>& waitList = {});

    /// Copies a rectangle of pixels to `data`, whose rows are `rowPitch` bytes apart, or tightly packed for 0
    /// (clEnqueueReadImage).
    /// @throws ExceptionOCL with CL_INVALID_VALUE if an offset or the pitch is negative.
    /// @throws InternalException if the runtime reports no access flag for the image.
    Event enqueueRead(const Image2D& image, IntegerRect region, void* data, int rowPitch,
                      const std::vector<Event>& waitList = {});

    /// As enqueueRead(), but returns only when `data` is filled.
    Event enqueueBlockingRead(const Image2D& image, IntegerRect region, void* data, int rowPitch,
                              const std::vector<Event>& waitList = {});

    /// Takes memory objects made from OpenGL objects over from OpenGL, which must have finished with them
    /// (glFinish). Commands may use such objects only between this and enqueueReleaseGLObjects().
    Event enqueueAcquireGLObjects(const std::vector<Memory>& objects,
                                  const std::vector<Event>& waitList = {});

    /// Hands the objects back. OpenGL may use them when the returned event is complete.
    Event enqueueReleaseGLObjects(const std::vector<Memory>& objects,
                                  const std::vector<Event>& waitList = {});

    /// Blocks until all commands are complete (clFinish).
    void finish();

    /// Hands all commands to the device, without waiting for them (clFlush).
    void flush();

private:
    friend class Event;

    CommandQueue(cl_command_queue queue, const add_ref_tag& tag);

    /// Calls an entry point that takes this queue, `arguments`, a wait list and the place for its event.
    template <typename Function, typename... Arguments>
    Event enqueue(Function function, const std::vector<Event>& waitList, Arguments... arguments) const;

    static Event enqueueKernel_(const CommandQueue& queue, const Kernel& kernel, int dimensions,
                                const std::size_t* global, const std::size_t* local,
                                const std::size_t* ignored, const std::vector<Event>* waitList);
    Event enqueueWriteImpl(Buffer& buffer, bool blocking, std::size_t offset, std::size_t size,
                           const void* data, const std::vector<Event>& waitList);
    Event enqueueReadImpl(const Buffer& buffer, bool blocking, std::size_t offset, std::size_t size,
                          void* data, const std::vector<Event>& waitList);
    Event enqueueReadImpl(const Image& image, bool blocking, IntegerRect region, int originZ,
                          std::size_t depth, void* data, int rowPitch, int slicePitch,
                          const std::vector<Event>& waitList);
};

} // namespace QOR::OCL
