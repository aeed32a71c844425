#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"

#include <vector>

namespace QOR::OCL {

class CommandQueue;

/// The runtime's record of one command, as returned by the operations of a CommandQueue.
class QOR_API Event : public OpenCLObjectWrapper<cl_event> {
public:
    /// The queue that the command was put on.
    CommandQueue commandQueue() const;

    /// CL_COMMAND_NDRANGE_KERNEL or one of its siblings.
    unsigned int commandType() const;

    /// CL_QUEUED, CL_SUBMITTED, CL_RUNNING, CL_COMPLETE, or the negative code that the command failed with.
    int commandExecutionStatus() const;

    /// Blocks until the command has finished (clWaitForEvents).
    void wait() const;

    /// Blocks until all the commands have finished.
    /// @throws ExceptionOCL if the list is empty, which OpenCL refuses.
    static void waitForEvents(const std::vector<Event>& events);

private:
    friend class CommandQueue;

    explicit Event(cl_event event);
    Event(cl_event event, const add_ref_tag& tag);
};

} // namespace QOR::OCL
