/*
 * Gives a LogicalException its own name and clone(), leaving the storage and output of the details
 * to the base.
 */
#include "qor/core/exceptions/InternalException.h"

#include "qor/core/memory/QORMemory.h"

namespace QOR {

InternalException::InternalException() : InternalException(nullptr, 0, nullptr) {}

InternalException::InternalException(const char* file, int line, const char* message)
    : LogicalException(file, line, message)
{
    // Must follow the base constructor, which has already set another name.
    setName("QOR Internal exception");
}

InternalException::~InternalException() = default;

ExceptionBase* InternalException::clone() const
{
    return QOR_NEW(InternalException, *this);
}

} // namespace QOR
