/*
 * Turns typed requests into OpenCL commands on one queue. Commands that take a wait list pass
 * through the enqueue() template, which adds the queue, the waits and the place for the event
 * around the arguments its callers prepare. Markers, barriers, finish() and flush() call the
 * runtime directly, because their entry points take no wait list. Error codes go through
 * QOR_OCL_CHECK, so an Event is made only after its command was accepted.
 */
#include "qor/qor_ocl/CommandQueue.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/BufferOCL.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/Image.h"
#include "qor/qor_ocl/Kernel.h"
#include "qor/qor_ocl/internal/Create.h"
#include "qor/qor_ocl/internal/HandleList.h"

namespace QOR::OCL {
namespace {

using internal::HandleList;
using internal::runtime;

/// A negative number would arrive as a huge one, which some runtimes let wrap round and read out of bounds.
std::size_t toSize(int value)
{
    // Zero passes, which keeps a pitch of 0 meaning tightly packed; -1 is refused here, before the
    // cast.
    QOR_OCL_CHECK(value < 0 ? CL_INVALID_VALUE : CL_SUCCESS);
    return static_cast<std::size_t>(value);
}

} // namespace

CommandQueue::CommandQueue(const Context& context, const Device& device, bool outOfOrder, bool profiling)
{
    // The two bits are independent; with both arguments false the value is 0, an in-order queue
    // without timing.
    const cl_command_queue_properties properties = (outOfOrder ? CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE : 0) |
                                                   (profiling ? CL_QUEUE_PROFILING_ENABLE : 0);
    QOR_OCL_CREATE(handle_, clCreateCommandQueue, context.id(), device.id(), properties);
}

// Wraps a queue that already exists instead of creating one. It is private, so outside this class
// only the friend Event can use it.
CommandQueue::CommandQueue(cl_command_queue queue, const add_ref_tag& tag) : OpenCLObjectWrapper(queue, tag)
{}

// Relies on the entry points sharing one layout: queue first, then their own arguments, then wait
// count, wait list and event. Arguments are taken by value, so arrays such as `origin` and
// `extent` decay to the pointers that OpenCL expects. The definition is in this source file, so a
// call from another one would find nothing to instantiate.
template <typename Function, typename... Arguments>
Event CommandQueue::enqueue(Function function, const std::vector<Event>& waitList,
                            Arguments... arguments) const
{
    // Held in a local so that the handle array outlives the call below, which reads it through a
    // bare pointer.
    const HandleList waits(waitList);
    cl_event event = nullptr;
    QOR_OCL_CHECK(function(id(), arguments..., waits.count(), waits.data(), &event));
    return Event(event);
}

Event CommandQueue::enqueueKernel(const Kernel& kernel, const Range<1>& global, const Range<1>& local,
                                  const Range<1>& ignored, const std::vector<Event>& waitList)
{
    // The number must equal the rank of the ranges: enqueueKernel_() receives bare pointers, and
    // the runtime reads that many values from each.
    return enqueueKernel_(*this, kernel, 1, global.begin(), local.begin(), ignored.begin(), &waitList);
}

Event CommandQueue::enqueueKernel(const Kernel& kernel, const Range<2>& global, const Range<2>& local,
                                  const Range<2>& ignored, const std::vector<Event>& waitList)
{
    return enqueueKernel_(*this, kernel, 2, global.begin(), local.begin(), ignored.begin(), &waitList);
}

Event CommandQueue::enqueueKernel(const Kernel& kernel, const Range<3>& global, const Range<3>& local,
                                  const Range<3>& ignored, const std::vector<Event>& waitList)
{
    return enqueueKernel_(*this, kernel, 3, global.begin(), local.begin(), ignored.begin(), &waitList);
}

Event CommandQueue::enqueueKernel_(const CommandQueue& queue, const Kernel& kernel, int dimensions,
                                   const std::size_t* global, const std::size_t* local,
                                   const std::size_t* /*ignored*/, const std::vector<Event>* waitList)
{
    // A named empty list gives both arms of the conditional below the same type and value
    // category, so choosing one copies no vector.
    const std::vector<Event> none;
    // The null before `global` is the global offset, which starts the work at the origin. Only the
    // first local value decides who picks the work-group size: {0, 16} is passed as null and the
    // 16 is never looked at, while {8, 16} is passed on as it stands.
    return queue.enqueue(runtime().clEnqueueNDRangeKernel, waitList ? *waitList : none, kernel.id(),
                         static_cast<cl_uint>(dimensions), nullptr, global, local[0] != 0 ? local : nullptr);
}

Event CommandQueue::enqueueMarker()
{
    cl_event event = nullptr;
    QOR_OCL_CHECK(runtime().clEnqueueMarker(id(), &event));
    return Event(event);
}

void CommandQueue::enqueueBarrier()
{
    // This entry point yields no event; to follow the progress of earlier commands, use
    // enqueueMarker().
    QOR_OCL_CHECK(runtime().clEnqueueBarrier(id()));
}

Event CommandQueue::enqueueWrite(Buffer& buffer, std::size_t offset, std::size_t size, const void* data,
                                 const std::vector<Event>& waitList)
{
    return enqueueWriteImpl(buffer, false, offset, size, data, waitList);
}

Event CommandQueue::enqueueBlockingWrite(Buffer& buffer, std::size_t offset, std::size_t size,
                                         const void* data, const std::vector<Event>& waitList)
{
    return enqueueWriteImpl(buffer, true, offset, size, data, waitList);
}

Event CommandQueue::enqueueWriteImpl(Buffer& buffer, bool blocking, std::size_t offset, std::size_t size,
                                     const void* data, const std::vector<Event>& waitList)
{
    // `blocking` stays a bool through the template and becomes a cl_bool, 0 or 1, only in the call
    // through the function pointer.
    return enqueue(runtime().clEnqueueWriteBuffer, waitList, buffer.id(), blocking, offset, size, data);
}

Event CommandQueue::enqueueRead(const Buffer& buffer, std::size_t offset, std::size_t size, void* data,
                                const std::vector<Event>& waitList)
{
    return enqueueReadImpl(buffer, false, offset, size, data, waitList);
}

Event CommandQueue::enqueueBlockingRead(const Buffer& buffer, std::size_t offset, std::size_t size,
                                        void* data, const std::vector<Event>& waitList)
{
    return enqueueReadImpl(buffer, true, offset, size, data, waitList);
}

Event CommandQueue::enqueueReadImpl(const Buffer& buffer, bool blocking, std::size_t offset, std::size_t size,
                                    void* data, const std::vector<Event>& waitList)
{
    return enqueue(runtime().clEnqueueReadBuffer, waitList, buffer.id(), blocking, offset, size, data);
}

Event CommandQueue::enqueueRead(const Image2D& image, IntegerRect region, void* data, int rowPitch,
                                const std::vector<Event>& waitList)
{
    // A 2D image is read as a single slice: z origin 0, depth 1 and slice pitch 0.
    return enqueueReadImpl(image, false, region, 0, 1, data, rowPitch, 0, waitList);
}

Event CommandQueue::enqueueBlockingRead(const Image2D& image, IntegerRect region, void* data, int rowPitch,
                                        const std::vector<Event>& waitList)
{
    return enqueueReadImpl(image, true, region, 0, 1, data, rowPitch, 0, waitList);
}

Event CommandQueue::enqueueReadImpl(const Image& image, bool blocking, IntegerRect region, int originZ,
                                    std::size_t depth, void* data, int rowPitch, int slicePitch,
                                    const std::vector<Event>& waitList)
{
    cl_mem_flags flags = 0;
    QOR_OCL_CHECK(runtime().clGetMemObjectInfo(image.id(), CL_MEM_FLAGS, sizeof(flags), &flags, nullptr));
    // One access bit is enough. These bits describe what kernels may do, not the host, so an image
    // that is write-only for kernels can still be read here.
    const bool isCompatible = (flags & (CL_MEM_READ_WRITE | CL_MEM_WRITE_ONLY | CL_MEM_READ_ONLY)) != 0;
    QOR_ASSERT(isCompatible);

    // OpenCL wants three values each, even for a 2D image. A region of 16 by 8 pixels at (4, 2)
    // gives origin {4, 2, 0} and extent {16, 8, 1}. Offsets are signed and so pass through
    // toSize() first.
    const std::size_t origin[] = {toSize(region.offset().x), toSize(region.offset().y), toSize(originZ)};
    const std::size_t extent[] = {region.width(), region.height(), depth};
    return enqueue(runtime().clEnqueueReadImage, waitList, image.id(), blocking, origin, extent,
                   toSize(rowPitch), toSize(slicePitch), data);
}

Event CommandQueue::enqueueAcquireGLObjects(const std::vector<Memory>& objects,
                                            const std::vector<Event>& waitList)
{
    const HandleList handles(objects);
    // The object count and list must come before the wait list, which is the order in which
    // enqueue() places them.
    return enqueue(runtime().clEnqueueAcquireGLObjects, waitList, handles.count(), handles.data());
}

Event CommandQueue::enqueueReleaseGLObjects(const std::vector<Memory>& objects,
                                            const std::vector<Event>& waitList)
{
    const HandleList handles(objects);
    return enqueue(runtime().clEnqueueReleaseGLObjects, waitList, handles.count(), handles.data());
}

void CommandQueue::finish()
{
    QOR_OCL_CHECK(runtime().clFinish(id()));
}

void CommandQueue::flush()
{
    // Needed before another queue waits for an event of this one: a command that was never
    // submitted may never complete.
    QOR_OCL_CHECK(runtime().clFlush(id()));
}

} // namespace QOR::OCL
