#pragma once

#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"
#include "support/Call.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace QOR::Test {

/// An OpenGL decorator that logs each call and hands it on, unless told to fail it or to answer it. For one
/// thread at a time. Its operations are generated.
class PassThrough : public OGL::OpenGLInterceptorDecorator {
public:
    /// Every call so far, the failed and the answered ones included.
    std::vector<Call> calls;

    /// A call for which this answers true throws an ExceptionOGL with GL_OUT_OF_MEMORY and is not handed on.
    std::function<bool(const Call&)> fails;

    /// A call for which this gives a value returns that value and is not handed on.
    std::function<std::optional<Word>(const Call&)> answers;

    /// On the chain for as long as it lives.
    PassThrough();
    /// Off the chain, in front of `next`.
    explicit PassThrough(OpenGLInterceptor* next) : OpenGLInterceptorDecorator(next) {}
    ~PassThrough() override;

    PassThrough(const PassThrough&) = delete;
    PassThrough& operator=(const PassThrough&) = delete;

    /// Makes one call fail: the next of that name ("glBindTexture"), after letting `skip` of them through.
    void failOnce(const std::string& name, int skip = 0);

    std::vector<std::string> names() const;
    int count(const std::string& name) const;

#include "qor/qor_ogl/extensionator/OpenGLOverrides.inc"

protected:
    /// Runs before each call is handed on, with the entry point's name. The call is the last of `calls`.
    virtual void beforeCall(const char* /*name*/) {}

private:
    std::optional<Word> intercept(const char* name, const char* file, unsigned int line,
                                  std::initializer_list<Word> arguments);

    bool isPushed_ = false;
};

} // namespace QOR::Test
