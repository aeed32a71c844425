#pragma once

#include "qor/Export.h"

#include <exception>
#include <iosfwd>
#include <string>

namespace QOR {

/// The root of the library's exceptions. Stream one to see all that it knows.
class QOR_API ExceptionBase : public std::exception {
public:
    /// Named "QOR exception".
    ExceptionBase();
    /// Named `text`, or as by default if that is null.
    explicit ExceptionBase(const char* text);
    ExceptionBase(const ExceptionBase&) = default;
    ExceptionBase& operator=(const ExceptionBase&) = default;
    ~ExceptionBase() override;

    /// The name of this kind of exception.
    const char* what() const noexcept override;

    /// A copy with the same dynamic type, or null if the allocation hook gives null. Free it with QOR_DELETE.
    virtual ExceptionBase* clone() const;

    /// Writes what(), with no line end.
    virtual void write(std::ostream& os) const;

protected:
    /// Replaces what what() answers; `name` must not be null.
    void setName(const char* name);

private:
    std::string name_;
};

/// Writes the exception by its write().
QOR_API std::ostream& operator<<(std::ostream& os, const ExceptionBase& e);

} // namespace QOR
