#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/internal/ProgramImpl.h"

namespace QOR::OGL {

class Shader;

/// A program over the OpenGL 2.0 core entry points. It holds the program's name and nothing else.
///
/// Its operations reach one another by virtual calls. A derived class that overrides isEnabled(),
/// getUniformLocation() or assertActiveUniformType() changes every setter that uses it, and one that
/// overrides a setter by location changes the same setter by name too, the array setters excepted.
class QOR_API ProgramImplCore : public ProgramImpl {
public:
    /// Creates the program object (glCreateProgram).
    /// @throws InternalException unless IsSupported(), or if OpenGL gives no name.
    ProgramImplCore();

    /// Deletes the program object (glDeleteProgram) and drops any error.
    ~ProgramImplCore() override;

    ProgramImplCore(const ProgramImplCore&) = delete;
    ProgramImplCore& operator=(const ProgramImplCore&) = delete;

    /// Whether the current context supports OpenGL 2.0.
    static bool IsSupported();

    void attach(FragmentShader* shader) override;
    void attach(VertexShader* shader) override;
    void loadVertexShader(unsigned int count, const char** strings, int* lengths) override;
    void loadFragmentShader(unsigned int count, const char** strings, int* lengths) override;
    void detach(const FragmentShader* shader) override;
    void detach(const VertexShader* shader) override;
    void detachAllVertexShaders() override;
    void detachAllFragmentShaders() override;
    void detachAllShaders() override;
    void link(bool reportFailure) override;
    void postLinkInit() override;
    bool isLinked() const override;
    void enable() override;
    bool validate() const override;
    bool isEnabled() const override;
    void disable() override;
    void setAttributeLocation(unsigned int index, const char* name) override;
    int getAttributeLocation(const char* name) override;
    unsigned int getActiveUniformCount() const override;
    int getMaxUniformStringLength() const override;
    void getActiveUniform(unsigned int index, int bufferSize, int* size, unsigned int* type,
                          char* name) const override;
    int getUniformLocation(const char* name) const override;

#define QOR_DECLARE(name, parameters, arguments) void name parameters override;
    QOR_UNIFORM_SETTERS(QOR_DECLARE)
#undef QOR_DECLARE

    void assertActiveUniformType(int location, unsigned int type, unsigned int count) const override;
    int getInfoLogLength() const override;
    void getInfoLog(int bufferSize, char* buffer) override;

#define QOR_DECLARE(name, parameters, arguments) void name parameters override;
    QOR_UNIFORM_CONST_ARRAY_SETTERS(QOR_DECLARE)
#undef QOR_DECLARE

private:
    static unsigned int ShaderID(const Shader* shader);

    void attachLoaded(const Shader* shader, const char* stage) const;

    unsigned int programID_ = 0;
};

} // namespace QOR::OGL
