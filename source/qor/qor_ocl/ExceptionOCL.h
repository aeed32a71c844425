#pragma once

#include "qor/Export.h"
#include "qor/core/exceptions/LogicalException.h"
#include "qor/qor_ocl/OpenCL.h"

#include <string>

/// Throws an ExceptionOCL with this file and line unless `result`, evaluated once, is CL_SUCCESS.
#define QOR_OCL_CHECK(result) ::QOR::OCL::internal::check(__FILE__, __LINE__, (result))

namespace QOR::OCL {

/// Reports a failed OpenCL call. Every operation of the layer that calls the runtime may throw it.
class QOR_API ExceptionOCL : public LogicalException {
public:
    /// @param errorNumber the runtime's cl_int code in its unsigned form.
    ExceptionOCL(const char* file, unsigned int line, const char* message, unsigned int errorNumber);
    ExceptionOCL(const ExceptionOCL&) = default;
    ExceptionOCL& operator=(const ExceptionOCL&) = default;
    ~ExceptionOCL() override;

    /// The same text as errorDescription().
    const char* what() const noexcept override;

    /// A copy made through the allocation hooks, or null if they give none. Free it with QOR_DELETE.
    ExceptionBase* clone() const override;

    /// The runtime's error code; cast it to cl_int to compare it with the CL_ constants.
    unsigned int errorNumber() const { return errorNumber_; }

    /// "OCL Exception: " and the name of the error.
    const std::string& errorDescription() const { return errorDescription_; }

    /// The name of an OpenCL 1.0 error code, or "UNKNOWN CL ERROR CODE" for any other.
    static const char* errorToCString(int error);

private:
    unsigned int errorNumber_;
    std::string errorDescription_;
};

namespace internal {

[[noreturn]] QOR_API void throwError(const char* file, unsigned int line, cl_int error);

inline void check(const char* file, unsigned int line, cl_int result)
{
    if (result != CL_SUCCESS)
        throwError(file, line, result);
}

} // namespace internal
} // namespace QOR::OCL
