#pragma once

#include "qor/platform/Platform.h"
#include "support/FakeOpenCLState.h"

#include <string>
#include <vector>

namespace QOR::Test {

/// For a scope, makes a fake the runtime that OCL::Library::initialize() loads. For one thread.
///
/// The fake runs nothing. It logs calls, counts references, answers queries and fails on demand; see
/// FakeOpenCLState. At the end of the scope the test fails unless every reference has come back, once, and
/// the library has freed the module.
class FakeOpenCL : public FakeOpenCLState {
public:
    enum class Variant {
        Complete,   ///< Has all 89 entry points but clSetEventCallback and clRetainDeviceEXT.
        Incomplete, ///< Also lacks clUnloadCompiler, which the library demands.
    };

    explicit FakeOpenCL(Variant variant = Variant::Complete);
    ~FakeOpenCL();

    FakeOpenCL(const FakeOpenCL&) = delete;
    FakeOpenCL& operator=(const FakeOpenCL&) = delete;

    /// Where the fake's "OpenCL.dll" is, as an absolute path with no trailing separator.
    const std::string& directory() const { return directory_; }

    /// Points the library at the fake, as the constructor does; OCL::Library::terminate() undoes that.
    void select() const;

    /// Lets `successes` more fallible calls succeed and fails the one after them.
    void failAfter(int successes, Failure how = Failure::Null);
    /// Whether that call has been reached.
    bool hasFailed() const { return failingCall >= 0 && fallibleCalls > failingCall; }

    /// The calls since the last time that this was asked.
    std::vector<std::string> takeCalls();

    /// The call that made a wrapper's object.
    template <typename Wrapper>
    std::string origin(const Wrapper& wrapper) const
    {
        return reinterpret_cast<const Object*>(wrapper.id())->madeBy;
    }

    /// For each object with references out, the call that made it.
    std::vector<std::string> liveObjects() const;

private:
    std::string directory_;
    HMODULE module_;
};

} // namespace QOR::Test
