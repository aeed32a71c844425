/*
 * Implements Program as a thin front for a ProgramImpl, which the constructor creates and the
 * destructor deletes. Member calls reach it through implementation(), which checks the pointer
 * first, and pass their arguments on unchanged. The uniform setters are not written out one by
 * one: a forwarding macro generates them from two lists.
 */
#include "qor/qor_ogl/ogl/ProgramOGL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/ogl/internal/ProgramImplCore.h"

namespace QOR::OGL {

Program::Program()
{
    // Checked before anything is allocated, so an unsupported context leaves nothing to release.
    // The answer depends on the context that is current now.
    if (!IsSupported())
        QOR_THROW_MSG("Neither OpenGL core Program nor Program ARB extensions supported");
    actualProgram_ = QOR_NEW(ProgramImplCore);
    // The allocation hook may give null instead of throwing.
    QOR_ENFORCE(actualProgram_ != NULL);
}

Program::~Program()
{
    // Deleting the implementation can fail, for instance through an OpenGL error, and an exception
    // leaving a destructor would end the process.
    ignoreFailure([&] { QOR_DELETE(actualProgram_); });
}

bool Program::IsSupported()
{
    // Being static, this has no implementation object to ask, so it goes directly to the class
    // that the constructor would create.
    return ProgramImplCore::IsSupported();
}

// Gives a non-const reference even from a const Program, because constness does not extend through
// the pointer. Const and non-const members can therefore share it.
inline ProgramImpl& Program::implementation() const
{
    QOR_ENFORCE(actualProgram_ != NULL);
    return *actualProgram_;
}

void Program::attach(FragmentShader* shader)
{
    implementation().attach(shader);
}

void Program::attach(VertexShader* shader)
{
    implementation().attach(shader);
}

void Program::loadVertexShader(unsigned int count, const char** strings, int* lengths)
{
    implementation().loadVertexShader(count, strings, lengths);
}

void Program::loadFragmentShader(unsigned int count, const char** strings, int* lengths)
{
    implementation().loadFragmentShader(count, strings, lengths);
}

void Program::detach(const FragmentShader* shader)
{
    implementation().detach(shader);
}

void Program::detach(const VertexShader* shader)
{
    implementation().detach(shader);
}

void Program::detachAllVertexShaders()
{
    implementation().detachAllVertexShaders();
}

void Program::detachAllFragmentShaders()
{
    implementation().detachAllFragmentShaders();
}

void Program::detachAllShaders()
{
    implementation().detachAllShaders();
}

void Program::link(bool reportFailure)
{
    implementation().link(reportFailure);
}

void Program::postLinkInit()
{
    implementation().postLinkInit();
}

bool Program::isLinked() const
{
    return implementation().isLinked();
}

void Program::enable()
{
    implementation().enable();
}

bool Program::validate() const
{
    return implementation().validate();
}

bool Program::isEnabled() const
{
    return implementation().isEnabled();
}

void Program::disable()
{
    implementation().disable();
}

void Program::setAttributeLocation(unsigned int index, const char* name)
{
    implementation().setAttributeLocation(index, name);
}

int Program::getAttributeLocation(const char* name)
{
    return implementation().getAttributeLocation(name);
}

unsigned int Program::getActiveUniformCount() const
{
    return implementation().getActiveUniformCount();
}

int Program::getMaxUniformStringLength() const
{
    return implementation().getMaxUniformStringLength();
}

void Program::getActiveUniform(unsigned int index, int bufferSize, int* size, unsigned int* type,
                               char* name) const
{
    implementation().getActiveUniform(index, bufferSize, size, type, name);
}

int Program::getUniformLocation(const char* name) const
{
    return implementation().getUniformLocation(name);
}

// Defines one forwarding member per list entry. Parameters and arguments arrive with their own
// parentheses: an entry of setUniform, (int location, float x) and (location, x) would become a
// member that calls implementation().setUniform(location, x). The result is a non-const member
// returning void, so members of another shape are written by hand.
#define QOR_FORWARD(name, parameters, arguments)                                                             \
    void Program::name parameters                                                                            \
    {                                                                                                        \
        implementation().name arguments;                                                                     \
    }
// A setter added to either list also needs its declaration in the class, or the definition
// generated here will not compile.
QOR_UNIFORM_SETTERS(QOR_FORWARD)
QOR_UNIFORM_CONST_ARRAY_SETTERS(QOR_FORWARD)
#undef QOR_FORWARD

void Program::assertActiveUniformType(int location, unsigned int type, unsigned int count) const
{
    implementation().assertActiveUniformType(location, type, count);
}

int Program::getInfoLogLength() const
{
    return implementation().getInfoLogLength();
}

// Call getInfoLogLength() first to size the buffer. Its result already counts the terminating NUL,
// so a log of 120 characters needs 121 bytes and that same number as bufferSize.
void Program::getInfoLog(int bufferSize, char* buffer)
{
    implementation().getInfoLog(bufferSize, buffer);
}

} // namespace QOR::OGL
