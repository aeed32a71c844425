#pragma once

#include "qor/core/exceptions/ExceptionBase.h"

namespace QOR {

/// An exception with a message and the source position where the failure was detected.
class QOR_API LogicalException : public ExceptionBase {
public:
    /// File and message "Undefined", line 0.
    LogicalException();
    /// Copies the texts; a null one becomes "Undefined".
    LogicalException(const char* file, int line, const char* message);
    LogicalException(const LogicalException&) = default;
    LogicalException& operator=(const LogicalException&) = default;
    ~LogicalException() override;

    /// Where the failure was detected; for an OpenGL call, the caller's position.
    const char* file() const;
    int line() const;
    /// What went wrong. what() gives only the kind of exception.
    const char* message() const;

    ExceptionBase* clone() const override;

    /// Writes `what() file:line (message)`, with no line end.
    void write(std::ostream& os) const override;

private:
    void initialize(const char* file, int line, const char* message);

    std::string file_;
    int line_ = 0;
    std::string message_;
};

} // namespace QOR
