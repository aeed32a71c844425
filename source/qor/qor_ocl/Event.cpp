/*
 * Reads the state of a command from the runtime and blocks until commands finish. The getters
 * share eventInfo(), which asks for one value of fixed size, and a failed call becomes an
 * ExceptionOCL through QOR_OCL_CHECK.
 */
#include "qor/qor_ocl/Event.h"

#include "qor/qor_ocl/CommandQueue.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/HandleList.h"

namespace QOR::OCL {
namespace {

using internal::runtime;

// T must be the type that OpenCL gives the query, as its size tells the runtime how much room
// there is.
template <typename T>
T eventInfo(cl_event event, cl_event_info query)
{
    T value{};
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a handle
    QOR_OCL_CHECK(runtime().clGetEventInfo(event, query, sizeof(T), &value, nullptr));
    return value;
}

} // namespace

Event::Event(cl_event event) : OpenCLObjectWrapper(event) {}

Event::Event(cl_event event, const add_ref_tag& tag) : OpenCLObjectWrapper(event, tag) {}

CommandQueue Event::commandQueue() const
{
    // clGetEventInfo adds no reference to the queue it returns, hence the add_ref_tag.
    return {eventInfo<cl_command_queue>(id(), CL_EVENT_COMMAND_QUEUE), add_ref_tag()};
}

unsigned int Event::commandType() const
{
    return eventInfo<cl_command_type>(id(), CL_EVENT_COMMAND_TYPE);
}

int Event::commandExecutionStatus() const
{
    return eventInfo<cl_int>(id(), CL_EVENT_COMMAND_EXECUTION_STATUS);
}

void Event::wait() const
{
    QOR_OCL_CHECK(runtime().clWaitForEvents(1, &id()));
}

void Event::waitForEvents(const std::vector<Event>& events)
{
    // Named so that the array behind data() lives until the wait returns.
    const internal::HandleList handles(events);
    QOR_OCL_CHECK(runtime().clWaitForEvents(handles.count(), handles.data()));
}

} // namespace QOR::OCL
