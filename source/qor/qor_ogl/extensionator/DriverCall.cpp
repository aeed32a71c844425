#include "qor/qor_ogl/extensionator/DriverCall.h"

#include "qor/core/exceptions/InternalException.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/ogl/Context.h"

#include <string>

namespace QOR::OGL::internal {
namespace {

// Were this inlined, its stack frame would weigh on every call that succeeds.
[[noreturn, gnu::noinline]] void throwUnavailable(const char* file, unsigned int line, Slot slot,
                                                  HGLRC context)
{
    const char* reason = context ? "the current context lacks it or is not registered with the library"
                                 : "no context is current";
    const std::string message = std::string("Cannot call ") + FunctionTable::Name(slot) + ": " + reason;
    throw InternalException(file, static_cast<int>(line), message.c_str());
}

[[noreturn]] void throwError(const char* file, unsigned int line, GLenum error)
{
    throw ExceptionOGL(file, line, reinterpret_cast<const char*>(gluErrorString(error)), error);
}

} // namespace

FunctionTable::Address currentAddress(const char* file, unsigned int line, Slot slot)
{
    const HGLRC context = Context::CurrentContext();
    // An unknown handle gives the manager that supports nothing, whose slots are all empty.
    const FunctionTable::Address address = ExtensionManager::Instance(context)->table()[slot];
    if (!address)
        throwUnavailable(file, line, slot, context);
    return address;
}

void throwPendingError(const char* file, unsigned int line)
{
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        throwError(file, line, error);
}

void checkError(const std::atomic<bool>& inBeginEnd, const char* file, unsigned int line)
{
    // glGetError is itself an error between glBegin and glEnd; pending errors surface at glEnd.
    if (!inBeginEnd.load(std::memory_order_relaxed))
        throwPendingError(file, line);
}

} // namespace QOR::OGL::internal
