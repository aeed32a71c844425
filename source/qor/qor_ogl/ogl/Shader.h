#pragma once

#include "qor/Export.h"

#include <string>

namespace QOR::OGL {

class ProgramImplCore;
class ShaderImpl;

/// One OpenGL shader object: load() its source, compile() it, then hand it to Program::attach().
///
/// Every member acts on the calling thread's current context and asks OpenGL anew; an OpenGL error
/// arrives as ExceptionOGL. If the allocation hook gave null during construction, every member
/// throws InternalException.
class QOR_API Shader {
public:
    /// The stage of the pipeline that a shader programs.
    enum ShaderType : int { SHADER_TYPE_FRAGMENT, SHADER_TYPE_VERTEX };

    /// Creates an empty shader (glCreateShader).
    /// @throws InternalException unless IsSupported().
    explicit Shader(ShaderType type);

    /// Deletes the shader (glDeleteShader). OpenGL keeps it for as long as a program has it attached.
    ~Shader();

    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Whether the current context supports OpenGL 2.0.
    static bool IsSupported();

    /// Replaces the source (glShaderSource).
    void load(const std::string& source);

    /// Replaces the source by `count` strings in a row (glShaderSource). A string ends at its NUL
    /// where `lengths` is null or its length is negative.
    void load(unsigned int count, const char** strings, int* lengths);

    /// Whether the shader has at least one character of source.
    bool isLoaded() const;

    /// Compiles the source (glCompileShader).
    /// @param reportFailure With false, the outcome is left to isCompiled() and getInfoLog().
    /// @throws InternalException with the driver's log if `reportFailure` is set and compiling failed.
    void compile(bool reportFailure);

    /// Whether the last compile() succeeded.
    bool isCompiled() const;

    /// The size of the compiler's log with its terminating NUL, or 0 if there is none.
    int getInfoLogLength() const;

    /// Copies at most `bufferSize` bytes of the compiler's log, NUL-terminated, to `buffer`.
    /// @throws InternalException if `buffer` is null although `bufferSize` is positive.
    void getInfoLog(int bufferSize, char* buffer);

private:
    friend class ProgramImplCore;

    ShaderImpl& implementation() const;

    ShaderImpl* actualShader_ = nullptr;
};

/// A shader of the vertex stage.
class QOR_API VertexShader : public Shader {
public:
    /// Creates an empty vertex shader.
    VertexShader();
};

/// A shader of the fragment stage.
class QOR_API FragmentShader : public Shader {
public:
    /// Creates an empty fragment shader.
    FragmentShader();
};

} // namespace QOR::OGL
