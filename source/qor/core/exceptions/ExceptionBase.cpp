/*
 * Keeps an exception's name as an owned string and streams it through the virtual write(), so a
 * derived class changes its output by overriding that method alone.
 */
#include "qor/core/exceptions/ExceptionBase.h"

#include "qor/core/memory/QORMemory.h"

#include <ostream>

namespace QOR {

ExceptionBase::ExceptionBase() : ExceptionBase(nullptr) {}

ExceptionBase::ExceptionBase(const char* text) : name_(text ? text : "QOR exception") {}

ExceptionBase::~ExceptionBase() = default;

const char* ExceptionBase::what() const noexcept
{
    return name_.c_str();
}

ExceptionBase* ExceptionBase::clone() const
{
    // Copies as this class only, so each derived class needs its own override to avoid slicing.
    return QOR_NEW(ExceptionBase, *this);
}

void ExceptionBase::write(std::ostream& os) const
{
    os << what();
}

void ExceptionBase::setName(const char* name)
{
    name_ = name;
}

std::ostream& operator<<(std::ostream& os, const ExceptionBase& e)
{
    e.write(os);
    return os;
}

} // namespace QOR
