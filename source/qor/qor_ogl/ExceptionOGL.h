#pragma once

#include "qor/Export.h"
#include "qor/core/exceptions/LogicalException.h"

namespace QOR::OGL {

/// An error that OpenGL reported, or an unbalanced glBegin or glEnd, at the statement that made the call.
///
/// The message is GLU's text for the error.
class QOR_API ExceptionOGL : public LogicalException {
public:
    /// A null file or message becomes "Undefined".
    ExceptionOGL(const char* file, unsigned int line, const char* message, unsigned int errorNumber);
    ExceptionOGL(const ExceptionOGL&) = default;
    ExceptionOGL& operator=(const ExceptionOGL&) = default;
    ~ExceptionOGL() override;

    /// A copy to be freed with QOR_DELETE; null if the allocation hook gives null.
    ExceptionOGL* clone() const override;

    /// What glGetError answered, such as GL_INVALID_ENUM; 0 for an unbalanced glBegin or glEnd.
    unsigned int errorNumber() const { return errorNumber_; }

private:
    unsigned int errorNumber_;
};

} // namespace QOR::OGL
