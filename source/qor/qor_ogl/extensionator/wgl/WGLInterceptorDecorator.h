#pragma once

#include "qor/qor_ogl/extensionator/NextInterceptor.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

namespace QOR::OGL {

/// The base of an interceptor that stands above another in the WGL chain.
///
/// A concrete decorator implements all 20 operations. Each does its own work and, to hand the call on, calls
/// the same operation of next() with the same file, line and arguments and returns that result.
/// To declare them all, include "qor/qor_ogl/extensionator/wgl/WGLOverrides.inc" in the class.
class QOR_API WGLInterceptorDecorator : public WGLInterceptor {
public:
    /// `next` is not owned; pushing the decorator replaces it with the head of the chain.
    explicit WGLInterceptorDecorator(WGLInterceptor* next = nullptr) : interceptor_(next) {}

    /// Leaves the next interceptor and the chain alone, so pop a decorator before destroying it.
    virtual ~WGLInterceptorDecorator();

    /// The next interceptor, towards the terminal.
    WGLInterceptor* interceptor() { return interceptor_; }
    const WGLInterceptor* interceptor() const { return interceptor_; }

    /// Replaces the next interceptor.
    void setInterceptor(WGLInterceptor* next) { interceptor_ = next; }

protected:
    /// The interceptor to which the call made at `file` and `line` is handed on.
    /// @throws InternalException with that position if there is none.
    WGLInterceptor& next(const char* file, unsigned int line)
    {
        if (!interceptor_)
            internal::throwNoNextInterceptor(file, line);
        return *interceptor_;
    }

private:
    WGLInterceptor* interceptor_;
};

} // namespace QOR::OGL
