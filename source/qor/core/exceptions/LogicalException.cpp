/*
 * Adds owned copies of a file name and message, and a line number, to the named base exception and
 * streams them together.
 */
#include "qor/core/exceptions/LogicalException.h"

#include "qor/core/memory/QORMemory.h"

#include <ostream>

namespace QOR {

LogicalException::LogicalException() : LogicalException(nullptr, 0, nullptr) {}

LogicalException::LogicalException(const char* file, int line, const char* message)
    : ExceptionBase("QOR logical exception")
{
    initialize(file, line, message);
}

LogicalException::~LogicalException() = default;

const char* LogicalException::file() const
{
    return file_.c_str();
}

int LogicalException::line() const
{
    return line_;
}

const char* LogicalException::message() const
{
    return message_.c_str();
}

ExceptionBase* LogicalException::clone() const
{
    return QOR_NEW(LogicalException, *this);
}

void LogicalException::write(std::ostream& os) const
{
    os << what() << ' ' << file_ << ':' << line_ << " (" << message_ << ')';
}

void LogicalException::initialize(const char* file, int line, const char* message)
{
    // Null is replaced before the assignment, because assigning a null pointer to a std::string is
    // undefined.
    file_ = file ? file : "Undefined";
    line_ = line;
    message_ = message ? message : "Undefined";
}

} // namespace QOR
