/*
 * Turns a failed OpenCL call into an exception that carries the runtime's code and a readable name
 * for it. QOR_OCL_CHECK passes a code other than CL_SUCCESS to throwError(), whose exception looks
 * its name up with errorToCString(). The names sit in an array built at compile time, so the
 * lookup allocates nothing.
 */
#include "qor/qor_ocl/ExceptionOCL.h"

#include "qor/core/memory/QORMemory.h"

#include <array>

namespace QOR::OCL {
namespace {

/// The names of the OpenCL 1.0 error codes, indexed by the negated code; null where there is none.
constexpr auto kErrorNames = [] {
    // CL_INVALID_MIP_LEVEL is -62, which makes 63 slots, 0 to 62. The braces set them all to null,
    // and errorToCString() relies on that for the codes in the gaps.
    std::array<const char*, 1 - CL_INVALID_MIP_LEVEL> names{};
// Uses the code twice: its value picks the slot and its spelling becomes the text.
// CL_INVALID_VALUE, -30, stores "CL_INVALID_VALUE" in slot 30. As the array is constexpr, a code
// below -62 would not compile.
#define QOR_OCL_NAME(code) names[-(code)] = #code
    QOR_OCL_NAME(CL_SUCCESS);
    QOR_OCL_NAME(CL_DEVICE_NOT_FOUND);
    QOR_OCL_NAME(CL_DEVICE_NOT_AVAILABLE);
    QOR_OCL_NAME(CL_COMPILER_NOT_AVAILABLE);
    QOR_OCL_NAME(CL_MEM_OBJECT_ALLOCATION_FAILURE);
    QOR_OCL_NAME(CL_OUT_OF_RESOURCES);
    QOR_OCL_NAME(CL_OUT_OF_HOST_MEMORY);
    QOR_OCL_NAME(CL_PROFILING_INFO_NOT_AVAILABLE);
    QOR_OCL_NAME(CL_MEM_COPY_OVERLAP);
    QOR_OCL_NAME(CL_IMAGE_FORMAT_MISMATCH);
    QOR_OCL_NAME(CL_IMAGE_FORMAT_NOT_SUPPORTED);
    QOR_OCL_NAME(CL_BUILD_PROGRAM_FAILURE);
    QOR_OCL_NAME(CL_MAP_FAILURE);
    QOR_OCL_NAME(CL_INVALID_VALUE);
    QOR_OCL_NAME(CL_INVALID_DEVICE_TYPE);
    QOR_OCL_NAME(CL_INVALID_PLATFORM);
    QOR_OCL_NAME(CL_INVALID_DEVICE);
    QOR_OCL_NAME(CL_INVALID_CONTEXT);
    QOR_OCL_NAME(CL_INVALID_QUEUE_PROPERTIES);
    QOR_OCL_NAME(CL_INVALID_COMMAND_QUEUE);
    QOR_OCL_NAME(CL_INVALID_HOST_PTR);
    QOR_OCL_NAME(CL_INVALID_MEM_OBJECT);
    QOR_OCL_NAME(CL_INVALID_IMAGE_FORMAT_DESCRIPTOR);
    QOR_OCL_NAME(CL_INVALID_IMAGE_SIZE);
    QOR_OCL_NAME(CL_INVALID_SAMPLER);
    QOR_OCL_NAME(CL_INVALID_BINARY);
    QOR_OCL_NAME(CL_INVALID_BUILD_OPTIONS);
    QOR_OCL_NAME(CL_INVALID_PROGRAM);
    QOR_OCL_NAME(CL_INVALID_PROGRAM_EXECUTABLE);
    QOR_OCL_NAME(CL_INVALID_KERNEL_NAME);
    QOR_OCL_NAME(CL_INVALID_KERNEL_DEFINITION);
    QOR_OCL_NAME(CL_INVALID_KERNEL);
    QOR_OCL_NAME(CL_INVALID_ARG_INDEX);
    QOR_OCL_NAME(CL_INVALID_ARG_VALUE);
    QOR_OCL_NAME(CL_INVALID_ARG_SIZE);
    QOR_OCL_NAME(CL_INVALID_KERNEL_ARGS);
    QOR_OCL_NAME(CL_INVALID_WORK_DIMENSION);
    QOR_OCL_NAME(CL_INVALID_WORK_GROUP_SIZE);
    QOR_OCL_NAME(CL_INVALID_WORK_ITEM_SIZE);
    QOR_OCL_NAME(CL_INVALID_GLOBAL_OFFSET);
    QOR_OCL_NAME(CL_INVALID_EVENT_WAIT_LIST);
    QOR_OCL_NAME(CL_INVALID_EVENT);
    QOR_OCL_NAME(CL_INVALID_OPERATION);
    QOR_OCL_NAME(CL_INVALID_GL_OBJECT);
    QOR_OCL_NAME(CL_INVALID_BUFFER_SIZE);
    QOR_OCL_NAME(CL_INVALID_MIP_LEVEL);
#undef QOR_OCL_NAME
    return names;
}();

} // namespace

// The message goes to the base class alone; what() returns the description built here from the
// error code.
ExceptionOCL::ExceptionOCL(const char* file, unsigned int line, const char* message, unsigned int errorNumber)
    : LogicalException(file, static_cast<int>(line), message), errorNumber_(errorNumber),
      errorDescription_(std::string("OCL Exception: ") + errorToCString(static_cast<int>(errorNumber)))
{}

ExceptionOCL::~ExceptionOCL() = default;

const char* ExceptionOCL::what() const noexcept
{
    // The pointer stays valid while this exception lives and is not assigned to.
    return errorDescription_.c_str();
}

ExceptionBase* ExceptionOCL::clone() const
{
    return QOR_NEW(ExceptionOCL, *this);
}

const char* ExceptionOCL::errorToCString(int error)
{
    // Negating as unsigned is defined for each int, even the smallest. -5 becomes 5, while a
    // positive 5 becomes 4294967291 and fails the range test below.
    const unsigned int index = 0U - static_cast<unsigned int>(error);
    return index < kErrorNames.size() && kErrorNames[index] ? kErrorNames[index] : "UNKNOWN CL ERROR CODE";
}

void internal::throwError(const char* file, unsigned int line, cl_int error)
{
    // CL_OUT_OF_RESOURCES, -5, travels as 4294967291; the constructor casts it back to look up the
    // name.
    throw ExceptionOCL(file, line, "", static_cast<unsigned int>(error));
}

} // namespace QOR::OCL
