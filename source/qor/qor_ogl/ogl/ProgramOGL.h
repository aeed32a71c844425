#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Shader.h"

namespace QOR::OGL {

class ProgramImpl;

/// One OpenGL program object: give it shaders, link() it, enable() it, then set its uniforms.
///
/// Every member acts on the calling thread's current context and asks OpenGL anew; an OpenGL error
/// arrives as ExceptionOGL.
///
/// Each uniform setter comes in four forms:
/// - By name or by location. No location is cached, so a call by name costs a glGetUniformLocation.
/// - Checked or `_Unsafe`. A checked setter throws InternalException unless isEnabled(). An `_Unsafe`
///   one saves that query and writes into whichever program is current.
///
/// Setting a uniform that the program lacks (location -1) has no effect. The `_Unsafe` setters then
/// leave out the OpenGL call, except those for arrays by name and for float arrays by location.
class QOR_API Program {
public:
    /// Creates an empty program (glCreateProgram).
    /// @throws InternalException unless IsSupported(), or if the allocation hook gives null.
    Program();

    /// Deletes the program (glDeleteProgram), and with it the shaders that only it kept alive.
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Whether the current context supports OpenGL 2.0.
    static bool IsSupported();
    static bool isSupported() { return IsSupported(); }

    /// @name Attaching a shader for the next link() (glAttachShader)
    /// The Shader may be destroyed afterwards.
    /// @throws InternalException if `shader` is null or has no source.
    /// @{
    void attach(FragmentShader* shader);
    void attach(VertexShader* shader);
    /// @}

    /// @name Attaching a shader straight from its source
    /// Each builds a shader from the arguments of Shader::load(), compiles it and attaches it. A compile
    /// error shows as a failed link(). Only the detachAll members remove such a shader again.
    /// @throws InternalException if the source is empty.
    /// @{
    void loadVertexShader(unsigned int count, const char** strings, int* lengths);
    void loadFragmentShader(unsigned int count, const char** strings, int* lengths);
    /// @}

    /// @name Detaching a shader (glDetachShader)
    /// @throws InternalException if `shader` is null, ExceptionOGL if it is not attached.
    /// @{
    void detach(const FragmentShader* shader);
    void detach(const VertexShader* shader);
    /// @}

    /// @name Detaching the shaders of one stage, or all of them
    /// The program runs as linked until the next link().
    /// @{
    void detachAllVertexShaders();
    void detachAllFragmentShaders();
    void detachAllShaders();
    /// @}

    /// Links the attached shaders (glLinkProgram).
    /// @param reportFailure With false, the outcome is left to isLinked() and getInfoLog().
    /// @throws InternalException with the driver's log if `reportFailure` is set and linking failed, or the
    ///         log says that the program will "run in software"; such a program is linked all the same.
    void link(bool reportFailure);

    /// Lets the implementation do its work after a link. The OpenGL 2.0 one has none.
    void postLinkInit();

    /// Whether the last link() succeeded.
    bool isLinked() const;

    /// Makes this the current program (glUseProgram).
    /// @throws InternalException unless isLinked().
    void enable();

    /// Whether the program can run in the present OpenGL state (glValidateProgram); the log says why not.
    bool validate() const;

    /// Whether this is the current program.
    bool isEnabled() const;

    /// Leaves no program current, whichever was (glUseProgram with 0).
    void disable();

    /// Gives a vertex attribute its index, from the next link() on (glBindAttribLocation).
    void setAttributeLocation(unsigned int index, const char* name);

    /// The index of an active vertex attribute, or -1 (glGetAttribLocation).
    int getAttributeLocation(const char* name);

    /// The number of active uniforms.
    /// @throws InternalException unless isLinked().
    unsigned int getActiveUniformCount() const;

    /// The size of the longest active uniform's name with its terminating NUL.
    /// @throws InternalException unless isLinked().
    int getMaxUniformStringLength() const;

    /// Describes an active uniform: its number of array elements, its type (such as GL_FLOAT_VEC2) and
    /// at most `bufferSize` bytes of its name (glGetActiveUniform).
    /// @throws InternalException unless isLinked().
    void getActiveUniform(unsigned int index, int bufferSize, int* size, unsigned int* type,
                          char* name) const;

    /// The location of an active uniform, or -1 (glGetUniformLocation).
    int getUniformLocation(const char* name) const;

    /// Lets the implementation check that a uniform holds `count` elements of `type`. The OpenGL 2.0
    /// one accepts everything and leaves a mismatch to OpenGL.
    void assertActiveUniformType(int location, unsigned int type, unsigned int count) const;

    /// The size of the log of link() or validate() with its terminating NUL, or 0 if there is none.
    int getInfoLogLength() const;

    /// Copies at most `bufferSize` bytes of the log, NUL-terminated, to `buffer`.
    /// @throws InternalException if `buffer` is null although `bufferSize` is positive.
    void getInfoLog(int bufferSize, char* buffer);

    /// @name Setting a float, vec2, vec3 or vec4 (glUniform*f)
    /// @{
    void setUniform(const char* name, float x);
    void setUniform(const char* name, float x, float y);
    void setUniform(const char* name, float x, float y, float z);
    void setUniform(const char* name, float x, float y, float z, float w);
    void setUniform(int location, float x);
    void setUniform(int location, float x, float y);
    void setUniform(int location, float x, float y, float z);
    void setUniform(int location, float x, float y, float z, float w);
    void setUniform_Unsafe(const char* name, float x);
    void setUniform_Unsafe(const char* name, float x, float y);
    void setUniform_Unsafe(const char* name, float x, float y, float z);
    void setUniform_Unsafe(const char* name, float x, float y, float z, float w);
    void setUniform_Unsafe(int location, float x);
    void setUniform_Unsafe(int location, float x, float y);
    void setUniform_Unsafe(int location, float x, float y, float z);
    void setUniform_Unsafe(int location, float x, float y, float z, float w);
    /// @}

    /// @name Setting an int, ivec2, ivec3 or ivec4 (glUniform*i)
    /// @{
    void setUniform(const char* name, int x);
    void setUniform(const char* name, int x, int y);
    void setUniform(const char* name, int x, int y, int z);
    void setUniform(const char* name, int x, int y, int z, int w);
    void setUniform(int location, int x);
    void setUniform(int location, int x, int y);
    void setUniform(int location, int x, int y, int z);
    void setUniform(int location, int x, int y, int z, int w);
    void setUniform_Unsafe(const char* name, int x);
    void setUniform_Unsafe(const char* name, int x, int y);
    void setUniform_Unsafe(const char* name, int x, int y, int z);
    void setUniform_Unsafe(const char* name, int x, int y, int z, int w);
    void setUniform_Unsafe(int location, int x);
    void setUniform_Unsafe(int location, int x, int y);
    void setUniform_Unsafe(int location, int x, int y, int z);
    void setUniform_Unsafe(int location, int x, int y, int z, int w);
    /// @}

    /// @name Setting a bool, bvec2, bvec3 or bvec4 (glUniform*i with 0 or 1)
    /// @{
    void setUniform(const char* name, bool x);
    void setUniform(const char* name, bool x, bool y);
    void setUniform(const char* name, bool x, bool y, bool z);
    void setUniform(const char* name, bool x, bool y, bool z, bool w);
    void setUniform(int location, bool x);
    void setUniform(int location, bool x, bool y);
    void setUniform(int location, bool x, bool y, bool z);
    void setUniform(int location, bool x, bool y, bool z, bool w);
    void setUniform_Unsafe(const char* name, bool x);
    void setUniform_Unsafe(const char* name, bool x, bool y);
    void setUniform_Unsafe(const char* name, bool x, bool y, bool z);
    void setUniform_Unsafe(const char* name, bool x, bool y, bool z, bool w);
    void setUniform_Unsafe(int location, bool x);
    void setUniform_Unsafe(int location, bool x, bool y);
    void setUniform_Unsafe(int location, bool x, bool y, bool z);
    void setUniform_Unsafe(int location, bool x, bool y, bool z, bool w);
    /// @}

    /// @name Setting a bool, bvec2, bvec3 or bvec4 from GLboolean values (glUniform*i)
    /// The bytes reach OpenGL as they are.
    /// @{
    void setUniform(const char* name, unsigned char x);
    void setUniform(const char* name, unsigned char x, unsigned char y);
    void setUniform(const char* name, unsigned char x, unsigned char y, unsigned char z);
    void setUniform(const char* name, unsigned char x, unsigned char y, unsigned char z, unsigned char w);
    void setUniform(int location, unsigned char x);
    void setUniform(int location, unsigned char x, unsigned char y);
    void setUniform(int location, unsigned char x, unsigned char y, unsigned char z);
    void setUniform(int location, unsigned char x, unsigned char y, unsigned char z, unsigned char w);
    void setUniform_Unsafe(const char* name, unsigned char x);
    void setUniform_Unsafe(const char* name, unsigned char x, unsigned char y);
    void setUniform_Unsafe(const char* name, unsigned char x, unsigned char y, unsigned char z);
    void setUniform_Unsafe(const char* name, unsigned char x, unsigned char y, unsigned char z,
                           unsigned char w);
    void setUniform_Unsafe(int location, unsigned char x);
    void setUniform_Unsafe(int location, unsigned char x, unsigned char y);
    void setUniform_Unsafe(int location, unsigned char x, unsigned char y, unsigned char z);
    void setUniform_Unsafe(int location, unsigned char x, unsigned char y, unsigned char z, unsigned char w);
    /// @}

    /// @name Setting the texture unit, counted from 0, that a sampler reads (glUniform1i)
    /// @{
    void setUniformSampler1D(const char* name, int unit);
    void setUniformSampler2D(const char* name, int unit);
    void setUniformSampler2DRECT(const char* name, int unit);
    void setUniformSampler3D(const char* name, int unit);
    void setUniformSampler1D(int location, int unit);
    void setUniformSampler2D(int location, int unit);
    void setUniformSampler2DRECT(int location, int unit);
    void setUniformSampler3D(int location, int unit);
    void setUniformSampler1D_Unsafe(const char* name, int unit);
    void setUniformSampler2D_Unsafe(const char* name, int unit);
    void setUniformSampler2DRECT_Unsafe(const char* name, int unit);
    void setUniformSampler3D_Unsafe(const char* name, int unit);
    void setUniformSampler1D_Unsafe(int location, int unit);
    void setUniformSampler2D_Unsafe(int location, int unit);
    void setUniformSampler2DRECT_Unsafe(int location, int unit);
    void setUniformSampler3D_Unsafe(int location, int unit);
    /// @}

    /// @name Setting `count` elements of an array of float, vec2, vec3 or vec4 (glUniform*fv)
    /// `values` is only read; a pointer to const and one to non-const do the same.
    /// @{
    void setUniform(const char* name, int count, float* values);
    void setUniform2(const char* name, int count, float* values);
    void setUniform3(const char* name, int count, float* values);
    void setUniform4(const char* name, int count, float* values);
    void setUniform(int location, int count, float* values);
    void setUniform2(int location, int count, float* values);
    void setUniform3(int location, int count, float* values);
    void setUniform4(int location, int count, float* values);
    void setUniform_Unsafe(const char* name, int count, float* values);
    void setUniform2_Unsafe(const char* name, int count, float* values);
    void setUniform3_Unsafe(const char* name, int count, float* values);
    void setUniform4_Unsafe(const char* name, int count, float* values);
    void setUniform_Unsafe(int location, int count, float* values);
    void setUniform2_Unsafe(int location, int count, float* values);
    void setUniform3_Unsafe(int location, int count, float* values);
    void setUniform4_Unsafe(int location, int count, float* values);
    void setUniform(const char* name, int count, const float* values);
    void setUniform2(const char* name, int count, const float* values);
    void setUniform3(const char* name, int count, const float* values);
    void setUniform4(const char* name, int count, const float* values);
    void setUniform(int location, int count, const float* values);
    void setUniform2(int location, int count, const float* values);
    void setUniform3(int location, int count, const float* values);
    void setUniform4(int location, int count, const float* values);
    void setUniform_Unsafe(const char* name, int count, const float* values);
    void setUniform2_Unsafe(const char* name, int count, const float* values);
    void setUniform3_Unsafe(const char* name, int count, const float* values);
    void setUniform4_Unsafe(const char* name, int count, const float* values);
    void setUniform_Unsafe(int location, int count, const float* values);
    void setUniform2_Unsafe(int location, int count, const float* values);
    void setUniform3_Unsafe(int location, int count, const float* values);
    void setUniform4_Unsafe(int location, int count, const float* values);
    /// @}

    /// @name Setting `count` elements of an array of int, ivec2, ivec3 or ivec4 (glUniform*iv)
    /// `values` is only read; a pointer to const and one to non-const do the same.
    /// @{
    void setUniform(const char* name, int count, int* values);
    void setUniform2(const char* name, int count, int* values);
    void setUniform3(const char* name, int count, int* values);
    void setUniform4(const char* name, int count, int* values);
    void setUniform(int location, int count, int* values);
    void setUniform2(int location, int count, int* values);
    void setUniform3(int location, int count, int* values);
    void setUniform4(int location, int count, int* values);
    void setUniform_Unsafe(const char* name, int count, int* values);
    void setUniform2_Unsafe(const char* name, int count, int* values);
    void setUniform3_Unsafe(const char* name, int count, int* values);
    void setUniform4_Unsafe(const char* name, int count, int* values);
    void setUniform_Unsafe(int location, int count, int* values);
    void setUniform2_Unsafe(int location, int count, int* values);
    void setUniform3_Unsafe(int location, int count, int* values);
    void setUniform4_Unsafe(int location, int count, int* values);
    void setUniform(const char* name, int count, const int* values);
    void setUniform2(const char* name, int count, const int* values);
    void setUniform3(const char* name, int count, const int* values);
    void setUniform4(const char* name, int count, const int* values);
    void setUniform(int location, int count, const int* values);
    void setUniform2(int location, int count, const int* values);
    void setUniform3(int location, int count, const int* values);
    void setUniform4(int location, int count, const int* values);
    void setUniform_Unsafe(const char* name, int count, const int* values);
    void setUniform2_Unsafe(const char* name, int count, const int* values);
    void setUniform3_Unsafe(const char* name, int count, const int* values);
    void setUniform4_Unsafe(const char* name, int count, const int* values);
    void setUniform_Unsafe(int location, int count, const int* values);
    void setUniform2_Unsafe(int location, int count, const int* values);
    void setUniform3_Unsafe(int location, int count, const int* values);
    void setUniform4_Unsafe(int location, int count, const int* values);
    /// @}

    /// @name Setting a mat2, mat3 or mat4 (glUniformMatrix*fv)
    /// `values` goes column by column, or row by row with `transpose`.
    /// @{
    void setUniformMatrix2(const char* name, const float* values, unsigned char transpose);
    void setUniformMatrix3(const char* name, const float* values, unsigned char transpose);
    void setUniformMatrix4(const char* name, const float* values, unsigned char transpose);
    void setUniformMatrix2(int location, const float* values, unsigned char transpose);
    void setUniformMatrix3(int location, const float* values, unsigned char transpose);
    void setUniformMatrix4(int location, const float* values, unsigned char transpose);
    void setUniformMatrix2_Unsafe(const char* name, const float* values, unsigned char transpose);
    void setUniformMatrix3_Unsafe(const char* name, const float* values, unsigned char transpose);
    void setUniformMatrix4_Unsafe(const char* name, const float* values, unsigned char transpose);
    void setUniformMatrix2_Unsafe(int location, const float* values, unsigned char transpose);
    void setUniformMatrix3_Unsafe(int location, const float* values, unsigned char transpose);
    void setUniformMatrix4_Unsafe(int location, const float* values, unsigned char transpose);
    /// @}

    /// @name Setting `count` elements of an array of mat2, mat3 or mat4 (glUniformMatrix*fv)
    /// @{
    void setUniformMatrices2(const char* name, int count, const float* values, unsigned char transpose);
    void setUniformMatrices3(const char* name, int count, const float* values, unsigned char transpose);
    void setUniformMatrices4(const char* name, int count, const float* values, unsigned char transpose);
    void setUniformMatrices2(int location, int count, const float* values, unsigned char transpose);
    void setUniformMatrices3(int location, int count, const float* values, unsigned char transpose);
    void setUniformMatrices4(int location, int count, const float* values, unsigned char transpose);
    void setUniformMatrices2_Unsafe(const char* name, int count, const float* values,
                                    unsigned char transpose);
    void setUniformMatrices3_Unsafe(const char* name, int count, const float* values,
                                    unsigned char transpose);
    void setUniformMatrices4_Unsafe(const char* name, int count, const float* values,
                                    unsigned char transpose);
    void setUniformMatrices2_Unsafe(int location, int count, const float* values, unsigned char transpose);
    void setUniformMatrices3_Unsafe(int location, int count, const float* values, unsigned char transpose);
    void setUniformMatrices4_Unsafe(int location, int count, const float* values, unsigned char transpose);
    /// @}

private:
    ProgramImpl& implementation() const;

    ProgramImpl* actualProgram_ = nullptr;
};

} // namespace QOR::OGL
