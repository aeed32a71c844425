#pragma once

// What a test and the fake OpenCL runtime share. Tests reach it through FakeOpenCL.

#include "qor/qor_ocl/OpenCL.h"

#include <cstddef>
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace QOR::Test {

/// An array among the arguments of a call().
template <typename T>
struct Array {
    const T* values;
    std::size_t count;
};

template <typename T>
Array(const T*, std::size_t) -> Array<T>;

/// Writes one argument of a call(). Null pointers of every type look alike, and so do equal integers.
template <typename T>
void writeArgument(std::ostream& out, const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        out << value;
    else if constexpr (std::is_null_pointer_v<T>)
        out << "null";
    else if constexpr (std::is_same_v<T, std::string>)
        out << '"' << value << '"';
    else if (!value)
        out << "null";
    else
        out << reinterpret_cast<const void*>(value);
}

template <typename T>
void writeArgument(std::ostream& out, const std::vector<T>& values)
{
    out << '{';
    for (const T& value : values)
        writeArgument(&value == values.data() ? out : out << ", ", value);
    out << '}';
}

template <typename T>
void writeArgument(std::ostream& out, const Array<T>& array)
{
    if (array.values)
        writeArgument(out, std::vector<T>(array.values, array.values + array.count));
    else
        out << "null";
}

/// A call as the fake's log shows it. Out-parameters are left out, and an array is a std::vector here.
template <typename... Arguments>
std::string call(const char* function, const Arguments&... arguments)
{
    std::ostringstream out;
    out << function << '(';
    [[maybe_unused]] std::size_t written = 0;
    (writeArgument(written++ == 0 ? out : out << ", ", arguments), ...);
    out << ')';
    return out.str();
}

/// The bytes of a value, as the answer to a query.
template <typename T>
std::string bytesOf(const T& value)
{
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a handle
    return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

struct FakeOpenCLState {
    /// The bytes that the clGet...Info functions answer, by query.
    using Answers = std::map<cl_uint, std::string>;

    /// What a handle points to. It stays in place after its last release, so that a later use is noticed.
    struct Object {
        std::string madeBy;
        int references = 1;
        Answers answers;
    };

    /// How a function that returns a handle fails. The others just return the error code.
    enum class Failure {
        Null,           ///< Null and the error code.
        NullUnanswered, ///< Null, with the error code left unwritten.
        WithHandle,     ///< The error code, and all the same a handle that must be released.
    };

    static constexpr cl_int kInjectedError = CL_OUT_OF_RESOURCES;

    /// The CL_PLATFORM_VERSION of each platform. All offer the same one device.
    std::vector<std::string> platformVersions{"OpenCL 1.1 fake"};

    /// Answers that hold for every object, over its own. A query without any answer fails.
    Answers answers;

    /// How many kernels each program has.
    cl_uint kernelCount = 2;

    /// Every call so far, oldest first, as call() writes it.
    std::vector<std::string> calls;

    /// The number of calls so far that can be made to fail: all but those that retain and release.
    int fallibleCalls = 0;

    /// The value of `fallibleCalls` at which a call fails with kInjectedError; negative for never.
    int failingCall = -1;
    Failure failure = Failure::Null;

    std::deque<Object> objects;

    /// The calls that retained or released an object after its last release.
    std::vector<std::string> misuses;

    /// False once the last holder of the module has freed it.
    bool isLoaded = false;
};

} // namespace QOR::Test
