#pragma once

#include "qor/core/exceptions/InternalException.h"

#include <stdexcept>
#include <string>

namespace QOR::Test {

/// The exception that the action throws. Ends the test as failed if it throws none or another.
template <typename Exception, typename Action>
Exception thrownBy(Action&& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e;
    }
    throw std::logic_error("The expected exception was not thrown");
}

/// The message of the exception that the action throws, or "(nothing thrown)".
template <typename Exception = InternalException, typename Action>
std::string messageOf(Action&& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.message();
    }
    return "(nothing thrown)";
}

} // namespace QOR::Test
