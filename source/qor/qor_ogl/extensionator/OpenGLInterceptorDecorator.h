#pragma once

#include "qor/qor_ogl/extensionator/NextInterceptor.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"

namespace QOR::OGL {

/// The base of an interceptor that stands above another in the OpenGL chain.
///
/// A concrete decorator implements every operation. Each does its own work, then calls the same operation of
/// the next interceptor with the same file, line and arguments, and returns that result. To declare them all,
/// include "qor/qor_ogl/extensionator/OpenGLOverrides.inc" in the class.
class QOR_API OpenGLInterceptorDecorator : public OpenGLInterceptor {
public:
    /// `next` is not owned; pushing the decorator replaces it with the head of the chain.
    explicit OpenGLInterceptorDecorator(OpenGLInterceptor* next = nullptr) : interceptor_(next) {}

    /// Leaves the next interceptor and the chain alone, so pop a decorator before destroying it.
    ~OpenGLInterceptorDecorator() override;

    /// The next interceptor, towards the error checker.
    OpenGLInterceptor* interceptor() { return interceptor_; }
    const OpenGLInterceptor* interceptor() const { return interceptor_; }

    /// Replaces the next interceptor.
    void setInterceptor(OpenGLInterceptor* next) { interceptor_ = next; }

protected:
    /// The interceptor to which the call made at `file` and `line` is handed on.
    /// @throws InternalException with that position if there is none.
    OpenGLInterceptor& next(const char* file, unsigned int line)
    {
        if (!interceptor_)
            internal::throwNoNextInterceptor(file, line);
        return *interceptor_;
    }

private:
    OpenGLInterceptor* interceptor_;
};

} // namespace QOR::OGL
