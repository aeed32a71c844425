#pragma once

#include "qor/core/exceptions/LogicalException.h"

namespace QOR {

/// A failure that the library detects itself, such as a broken precondition or an unsupported feature.
class QOR_API InternalException : public LogicalException {
public:
    /// File and message "Undefined", line 0.
    InternalException();
    /// Copies the texts; a null one becomes "Undefined".
    InternalException(const char* file, int line, const char* message);
    InternalException(const InternalException&) = default;
    InternalException& operator=(const InternalException&) = default;
    ~InternalException() override;

    ExceptionBase* clone() const override;
};

} // namespace QOR
