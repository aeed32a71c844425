/*
 * Holds the single atomic head pointer of the process-wide chain, and makes each change to it
 * through a temporary Chain bound to that pointer, so that creating the error checker, pushing,
 * popping and destroying all act on the same state.
 */
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/Chain.h"
#include "qor/qor_ogl/extensionator/OpenGLErrorChecker.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"

namespace QOR::OGL {
namespace {

using OpenGLChain = internal::Chain<OpenGLInterceptor, OpenGLInterceptorDecorator, OpenGLErrorChecker>;

} // namespace

std::atomic<OpenGLInterceptor*> OpenGLInterceptor::sInterceptor_{nullptr};

OpenGLInterceptor::~OpenGLInterceptor() = default;

OpenGLInterceptor* OpenGLInterceptor::CreateTerminal()
{
    return OpenGLChain(sInterceptor_).instance();
}

void OpenGLInterceptor::Destroy()
{
    const bool destroyed = OpenGLChain(sInterceptor_).destroy();
    // False while a decorator is still pushed, which the assertion reports to the caller.
    QOR_ASSERT_TEXT(destroyed, "Enforce dynamic_cast<OpenGLErrorChecker *>(sInterceptor_) != NULL");
}

void OpenGLInterceptor::addInterceptor(OpenGLInterceptorDecorator* decorator)
{
    OpenGLChain(sInterceptor_).push(decorator);
}

OpenGLInterceptorDecorator* OpenGLInterceptor::popInterceptor()
{
    return OpenGLChain(sInterceptor_).pop();
}

} // namespace QOR::OGL
