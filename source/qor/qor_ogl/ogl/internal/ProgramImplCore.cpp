/*
 * Implements a program on the OpenGL 2.0 entry points, with the program's name as the only state,
 * so that status, logs and the current program are asked of OpenGL each time. Shaders are loaded,
 * then attached, then linked, and enable() refuses a program whose link did not succeed. Loading
 * from source goes through a temporary shader object and the virtual attach(). Queries about
 * active uniforms also demand a linked program first.
 */
#include "qor/qor_ogl/ogl/internal/ProgramImplCore.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/core/utility/ScopedPtr.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/Shader.h"
#include "qor/qor_ogl/ogl/internal/InfoLog.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"
#include "qor/qor_ogl/ogl/internal/ShaderImplCore.h"

#include <algorithm>
#include <string>
#include <vector>

namespace QOR::OGL {
namespace {

constexpr GLsizei kShadersPerPass = 64;

// The other stage's shaders stay attached, so detaching one stage cannot wait for an empty list.
constexpr int kPassesPerStage = 4;

GLint programParameter(GLuint program, GLenum parameter)
{
    // Starts at 0 so that a call which writes nothing reads as false or as an empty count.
    GLint value = 0;
    QOR_GL_CALL(GetProgramiv, program, parameter, &value);
    return value;
}

/// The first kShadersPerPass of the attached shaders.
std::vector<GLuint> attachedShaders(GLuint program)
{
    GLuint shaders[kShadersPerPass] = {};
    GLsizei count = 0;
    QOR_GL_CALL(GetAttachedShaders, program, kShadersPerPass, &count, shaders);
    // The count is clamped so that the range stays inside the local array whatever the driver
    // reports.
    return {shaders, shaders + std::clamp(count, 0, kShadersPerPass)};
}

// Detaching shortens the list, so each pass reads it afresh. With 70 vertex shaders and nothing
// else attached, the first pass detaches 64, the second 6, and the third finds the list empty and
// returns. If a fragment shader remains, the later passes find nothing to detach and the pass
// limit ends the loop.
void detachStage(GLuint program, GLint stage)
{
    for (int pass = 0; pass < kPassesPerStage; ++pass) {
        const std::vector<GLuint> shaders = attachedShaders(program);
        if (shaders.empty())
            return;
        for (const GLuint shader : shaders) {
            GLint type = 0;
            QOR_GL_CALL(GetShaderiv, shader, GL_SHADER_TYPE, &type);
            if (type == stage)
                QOR_GL_CALL(DetachShader, program, shader);
        }
    }
}

template <typename Stage>
void loadShader(ProgramImpl& program, unsigned int count, const char** strings, int* lengths)
{
    // OpenGL keeps the deleted shader for as long as it is attached.
    const ScopedPtr<Stage> shader(QOR_NEW_OR_THROW(Stage));
    // Loading comes before attaching because attach() throws for a shader that is not loaded.
    shader->load(count, strings, lengths);
    shader->compile(false);
    program.attach(shader.get());
}

void requireActiveUniforms(const ProgramImpl& program)
{
    if (!program.isLinked())
        QOR_THROW_MSG("Program must be linked to get active uniform count");
}

} // namespace

ProgramImplCore::ProgramImplCore()
{
    // Tested before glCreateProgram is called, since a context below OpenGL 2.0 need not offer
    // that entry point.
    QOR_ASSERT(IsSupported());
    programID_ = QOR_GL_CALL(CreateProgram);
    QOR_ASSERT(programID_ != 0);
}

ProgramImplCore::~ProgramImplCore()
{
    ignoreFailure([&] { QOR_GL_CALL(DeleteProgram, programID_); });
}

bool ProgramImplCore::IsSupported()
{
    return ShaderImplCore::IsSupported();
}

unsigned int ProgramImplCore::ShaderID(const Shader* shader)
{
    QOR_ENFORCE(shader != NULL);
    // Only a shader implemented by ShaderImplCore has a name that glAttachShader accepts here; one
    // with another implementation fails the check below.
    const auto* coreShader = dynamic_cast<const ShaderImplCore*>(shader->actualShader_);
    QOR_ENFORCE(coreShader != NULL);
    return coreShader->shaderID_;
}

void ProgramImplCore::attachLoaded(const Shader* shader, const char* stage) const
{
    // Fetching the name also rejects a null shader, so it must precede the isLoaded() call.
    const GLuint shaderID = ShaderID(shader);
    if (!shader->isLoaded())
        QOR_THROW_MSG(stage << " shader must be loaded before attaching");
    QOR_GL_CALL(AttachShader, programID_, shaderID);
}

void ProgramImplCore::attach(FragmentShader* shader)
{
    attachLoaded(shader, "Fragment");
}

void ProgramImplCore::attach(VertexShader* shader)
{
    attachLoaded(shader, "Vertex");
}

void ProgramImplCore::loadVertexShader(unsigned int count, const char** strings, int* lengths)
{
    loadShader<VertexShader>(*this, count, strings, lengths);
}

void ProgramImplCore::loadFragmentShader(unsigned int count, const char** strings, int* lengths)
{
    loadShader<FragmentShader>(*this, count, strings, lengths);
}

void ProgramImplCore::detach(const FragmentShader* shader)
{
    QOR_GL_CALL(DetachShader, programID_, ShaderID(shader));
}

void ProgramImplCore::detach(const VertexShader* shader)
{
    QOR_GL_CALL(DetachShader, programID_, ShaderID(shader));
}

void ProgramImplCore::detachAllVertexShaders()
{
    detachStage(programID_, GL_VERTEX_SHADER);
}

void ProgramImplCore::detachAllFragmentShaders()
{
    detachStage(programID_, GL_FRAGMENT_SHADER);
}

void ProgramImplCore::detachAllShaders()
{
    // Here an empty list is the right end, as each round detaches whatever it read: 130 shaders go
    // in rounds of 64, 64 and 2, and a fourth read returns.
    for (;;) {
        const std::vector<GLuint> shaders = attachedShaders(programID_);
        if (shaders.empty())
            return;
        for (const GLuint shader : shaders)
            QOR_GL_CALL(DetachShader, programID_, shader);
    }
}

void ProgramImplCore::link(bool reportFailure)
{
    QOR_GL_CALL(LinkProgram, programID_);
    // Without reporting, a failed link is silent and the caller has to ask isLinked().
    if (!reportFailure)
        return;

    const bool linked = isLinked();
    const int logLength = getInfoLogLength();
    // Some drivers count the NUL of an empty log.
    if (logLength < 2) {
        if (!linked)
            QOR_THROW_MSG("Unknown Program Link Error\n");
        return;
    }

    const std::string log = internal::readInfoLog(*this, logLength);
    if (!linked)
        QOR_THROW_MSG("Program Link Error: \n" << log);
    // A link that succeeded is still refused when its log says that the program will run in
    // software. Other logs of a successful link are dropped.
    if (log.find("run in software") != std::string::npos)
        QOR_THROW_MSG("Program Link Error(Falling to Software): \n" << log);
}

// Nothing is cached at link time, since setters by name look up the location on each call.
void ProgramImplCore::postLinkInit() {}

bool ProgramImplCore::isLinked() const
{
    return programParameter(programID_, GL_LINK_STATUS) != 0;
}

void ProgramImplCore::enable()
{
    if (!isLinked())
        QOR_THROW_MSG("Program must be linked before being enabled");
    QOR_GL_CALL(UseProgram, programID_);
}

bool ProgramImplCore::validate() const
{
    QOR_GL_CALL(ValidateProgram, programID_);
    // The result holds for the OpenGL state at the time of the call, so a later change of state
    // can invalidate it.
    return programParameter(programID_, GL_VALIDATE_STATUS) != 0;
}

bool ProgramImplCore::isEnabled() const
{
    return static_cast<GLuint>(internal::getInteger(GL_CURRENT_PROGRAM)) == programID_;
}

void ProgramImplCore::disable()
{
    // Unbinds whichever program is current, even if it is not this one.
    QOR_GL_CALL(UseProgram, 0);
}

void ProgramImplCore::setAttributeLocation(unsigned int index, const char* name)
{
    // Takes effect at the next link; a program already linked keeps its locations until then.
    QOR_GL_CALL(BindAttribLocation, programID_, index, name);
}

int ProgramImplCore::getAttributeLocation(const char* name)
{
    return QOR_GL_CALL(GetAttribLocation, programID_, name);
}

unsigned int ProgramImplCore::getActiveUniformCount() const
{
    requireActiveUniforms(*this);
    return static_cast<unsigned int>(programParameter(programID_, GL_ACTIVE_UNIFORMS));
}

int ProgramImplCore::getMaxUniformStringLength() const
{
    requireActiveUniforms(*this);
    return programParameter(programID_, GL_ACTIVE_UNIFORM_MAX_LENGTH);
}

void ProgramImplCore::getActiveUniform(unsigned int index, int bufferSize, int* size, unsigned int* type,
                                       char* name) const
{
    requireActiveUniforms(*this);
    GLsizei length = 0;
    QOR_GL_CALL(GetActiveUniform, programID_, index, bufferSize, &length, size, type, name);
}

int ProgramImplCore::getUniformLocation(const char* name) const
{
    // Gives -1 for a name that is no active uniform, including one that the linker removed as
    // unused.
    return QOR_GL_CALL(GetUniformLocation, programID_, name);
}

// Accepts any type and count. The checked value and matrix setters call it before they set
// anything, which gives a derived class a place to refuse a mismatch.
void ProgramImplCore::assertActiveUniformType(int /*location*/, unsigned int /*type*/,
                                              unsigned int /*count*/) const
{}

int ProgramImplCore::getInfoLogLength() const
{
    return programParameter(programID_, GL_INFO_LOG_LENGTH);
}

void ProgramImplCore::getInfoLog(int bufferSize, char* buffer)
{
    // A null buffer passes only when no bytes are asked for.
    QOR_ENFORCE(buffer != NULL || bufferSize <= 0);
    GLsizei length = 0;
    QOR_GL_CALL(GetProgramInfoLog, programID_, bufferSize, &length, buffer);
}

} // namespace QOR::OGL
