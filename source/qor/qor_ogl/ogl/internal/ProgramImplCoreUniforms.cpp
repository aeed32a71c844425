// The uniform setters of ProgramImplCore. Each family is written once, as a macro that defines its four
// forms (by location and by name, checked and _Unsafe), and is followed by the table of its members.
// Macros rather than templates, because the setters differ by name and an error reports its row's line.

#include "qor/qor_ogl/ogl/internal/ProgramImplCore.h"

#include "qor/core/exceptions/InternalException.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"

#include <type_traits>

namespace QOR::OGL {
namespace {

// What glGetUniformLocation returns for a name that is no active uniform, for example one that the
// linker dropped because no shader uses it. Take such a name, "unused":
// setUniform_Unsafe("unused", 1.0f) finds -1 and makes no glUniform1f call, while the checked
// setUniform("unused", 1.0f) passes -1 on, and OpenGL ignores it without an error. A missing
// uniform is therefore no failure in this class by either path.
constexpr int kNoLocation = -1;

// Takes the line as a parameter because __LINE__ written in here would name this function for each
// failure. The setters pass their own __LINE__, which a macro body takes from the place where the
// macro is used, so the exception points at the table row whose setter was called. __FILE__ can
// stay here, as those setters are defined in the same source file.
[[noreturn]] void throwNotEnabled(int line)
{
    // The exception is constructed directly so that it can carry the line that was handed in. The
    // text is the same for all setters, which leaves the line as the only clue to which one was
    // refused.
    throw InternalException(__FILE__, line, "Program must be enabled to set uniform parameter");
}

// glUniform calls act on the program that is current, not on one named in the call, so without
// this check a value could land in another program that has the same location. Value and array
// setters by name check before they look up the location. Matrix setters by name look it up first
// and leave the check to the setter by location. A value setter by name checks twice, once itself
// and once in the setter it forwards to.
void requireEnabled(const ProgramImpl& program, int line)
{
    // isEnabled() is virtual, and the one in ProgramImplCore reads GL_CURRENT_PROGRAM from OpenGL,
    // so each check costs a state query. The _Unsafe setters skip it, and their caller must have
    // enabled this program beforehand.
    if (!program.isEnabled())
        throwNotEnabled(line);
}

} // namespace

// Removes the parentheses around a list. A table row has to wrap its parameters, as in (float x,
// float y), because a bare comma would split them into two macro arguments. Written before such a
// list, this macro takes it as its own arguments and yields float x, float y, which can then
// follow "int location," in a signature or "location," in a call. Without it the parentheses would
// remain and the signature would not compile.
#define QOR_UNWRAP(...) __VA_ARGS__

// Traced for the row with (float x, float y): the setter by location requires the enabled program,
// passes GL_FLOAT_VEC2 and a count of 1 to assertActiveUniformType(), then calls
// glUniform2f(location, x, y). The count is 1 because these setters write a single element. The
// setter by name calls the one by location virtually, so an override of that one applies to both.
// The _Unsafe pair omits the enabled and type checks and makes no OpenGL call for a missing
// uniform. `type` thus matters only to the checked setters.
#define QOR_VALUE_SETTERS(setter, parameters, arguments, call, type)                                         \
    void ProgramImplCore::setter(int location, QOR_UNWRAP parameters)                                        \
    {                                                                                                        \
        requireEnabled(*this, __LINE__);                                                                     \
        assertActiveUniformType(location, type, 1);                                                          \
        QOR_GL_CALL(call, location, QOR_UNWRAP arguments);                                                   \
    }                                                                                                        \
    void ProgramImplCore::setter(const char* name, QOR_UNWRAP parameters)                                    \
    {                                                                                                        \
        requireEnabled(*this, __LINE__);                                                                     \
        setter(getUniformLocation(name), QOR_UNWRAP arguments);                                              \
    }                                                                                                        \
    void ProgramImplCore::setter##_Unsafe(int location, QOR_UNWRAP parameters)                               \
    {                                                                                                        \
        if (location != kNoLocation)                                                                         \
            QOR_GL_CALL(call, location, QOR_UNWRAP arguments);                                               \
    }                                                                                                        \
    void ProgramImplCore::setter##_Unsafe(const char* name, QOR_UNWRAP parameters)                           \
    {                                                                                                        \
        setter##_Unsafe(getUniformLocation(name), QOR_UNWRAP arguments);                                     \
    }

// The parameters, the OpenGL call and the type of a row must agree in their number of components:
// three floats go with Uniform3f and GL_FLOAT_VEC3. A wrong type constant still compiles, and the
// check in this class accepts it, so only a derived class that compares types would notice.
// Arguments of type bool and GLubyte widen to int, and OpenGL turns any nonzero value into true
// for a boolean uniform. The samplers need names of their own because their int parameter would
// clash with setUniform(int x). They take the index of a texture unit, 0 rather than GL_TEXTURE0.
QOR_VALUE_SETTERS(setUniform, (bool x), (x), Uniform1i, GL_BOOL)
QOR_VALUE_SETTERS(setUniform, (bool x, bool y), (x, y), Uniform2i, GL_BOOL_VEC2)
QOR_VALUE_SETTERS(setUniform, (bool x, bool y, bool z), (x, y, z), Uniform3i, GL_BOOL_VEC3)
QOR_VALUE_SETTERS(setUniform, (bool x, bool y, bool z, bool w), (x, y, z, w), Uniform4i, GL_BOOL_VEC4)
QOR_VALUE_SETTERS(setUniform, (GLubyte x), (x), Uniform1i, GL_BOOL)
QOR_VALUE_SETTERS(setUniform, (GLubyte x, GLubyte y), (x, y), Uniform2i, GL_BOOL_VEC2)
QOR_VALUE_SETTERS(setUniform, (GLubyte x, GLubyte y, GLubyte z), (x, y, z), Uniform3i, GL_BOOL_VEC3)
QOR_VALUE_SETTERS(setUniform, (GLubyte x, GLubyte y, GLubyte z, GLubyte w), (x, y, z, w), Uniform4i,
                  GL_BOOL_VEC4)
QOR_VALUE_SETTERS(setUniform, (int x), (x), Uniform1i, GL_INT)
QOR_VALUE_SETTERS(setUniform, (int x, int y), (x, y), Uniform2i, GL_INT_VEC2)
QOR_VALUE_SETTERS(setUniform, (int x, int y, int z), (x, y, z), Uniform3i, GL_INT_VEC3)
QOR_VALUE_SETTERS(setUniform, (int x, int y, int z, int w), (x, y, z, w), Uniform4i, GL_INT_VEC4)
QOR_VALUE_SETTERS(setUniform, (float x), (x), Uniform1f, GL_FLOAT)
QOR_VALUE_SETTERS(setUniform, (float x, float y), (x, y), Uniform2f, GL_FLOAT_VEC2)
QOR_VALUE_SETTERS(setUniform, (float x, float y, float z), (x, y, z), Uniform3f, GL_FLOAT_VEC3)
QOR_VALUE_SETTERS(setUniform, (float x, float y, float z, float w), (x, y, z, w), Uniform4f, GL_FLOAT_VEC4)
QOR_VALUE_SETTERS(setUniformSampler1D, (int unit), (unit), Uniform1i, GL_SAMPLER_1D)
QOR_VALUE_SETTERS(setUniformSampler2D, (int unit), (unit), Uniform1i, GL_SAMPLER_2D)
QOR_VALUE_SETTERS(setUniformSampler2DRECT, (int unit), (unit), Uniform1i, GL_SAMPLER_2D_RECT)
QOR_VALUE_SETTERS(setUniformSampler3D, (int unit), (unit), Uniform1i, GL_SAMPLER_3D)

#define QOR_SINGLE_MATRIX_SETTER(single, setter, Key)                                                        \
    void ProgramImplCore::single(Key key, const float* values, GLboolean transpose)                          \
    {                                                                                                        \
        setter(key, 1, values, transpose);                                                                   \
    }

#define QOR_MATRIX_SETTERS(single, setter, call, type)                                                       \
    void ProgramImplCore::setter(int location, int count, const float* values, GLboolean transpose)          \
    {                                                                                                        \
        requireEnabled(*this, __LINE__);                                                                     \
        assertActiveUniformType(location, type, static_cast<unsigned int>(count));                           \
        QOR_GL_CALL(call, location, count, transpose, values);                                               \
    }                                                                                                        \
    void ProgramImplCore::setter(const char* name, int count, const float* values, GLboolean transpose)      \
    {                                                                                                        \
        setter(getUniformLocation(name), count, values, transpose);                                          \
    }                                                                                                        \
    void ProgramImplCore::setter##_Unsafe(int location, int count, const float* values, GLboolean transpose) \
    {                                                                                                        \
        if (location != kNoLocation)                                                                         \
            QOR_GL_CALL(call, location, count, transpose, values);                                           \
    }                                                                                                        \
    void ProgramImplCore::setter##_Unsafe(const char* name, int count, const float* values,                  \
                                          GLboolean transpose)                                               \
    {                                                                                                        \
        setter##_Unsafe(getUniformLocation(name), count, values, transpose);                                 \
    }                                                                                                        \
    QOR_SINGLE_MATRIX_SETTER(single, setter, int)                                                            \
    QOR_SINGLE_MATRIX_SETTER(single, setter, const char*)                                                    \
    QOR_SINGLE_MATRIX_SETTER(single##_Unsafe, setter##_Unsafe, int)                                          \
    QOR_SINGLE_MATRIX_SETTER(single##_Unsafe, setter##_Unsafe, const char*)

QOR_MATRIX_SETTERS(setUniformMatrix2, setUniformMatrices2, UniformMatrix2fv, GL_FLOAT_MAT2)
QOR_MATRIX_SETTERS(setUniformMatrix3, setUniformMatrices3, UniformMatrix3fv, GL_FLOAT_MAT3)
QOR_MATRIX_SETTERS(setUniformMatrix4, setUniformMatrices4, UniformMatrix4fv, GL_FLOAT_MAT4)

// Of the array setters only the _Unsafe ones for int by location skip a missing uniform. OpenGL ignores
// the call of the others, but traces and recordings show it.
#define QOR_ARRAY_SETTERS(setter, Pointer, call)                                                             \
    void ProgramImplCore::setter(int location, int count, Pointer values)                                    \
    {                                                                                                        \
        requireEnabled(*this, __LINE__);                                                                     \
        QOR_GL_CALL(call, location, count, values);                                                          \
    }                                                                                                        \
    void ProgramImplCore::setter(const char* name, int count, Pointer values)                                \
    {                                                                                                        \
        requireEnabled(*this, __LINE__);                                                                     \
        QOR_GL_CALL(call, getUniformLocation(name), count, values);                                          \
    }                                                                                                        \
    void ProgramImplCore::setter##_Unsafe(int location, int count, Pointer values)                           \
    {                                                                                                        \
        if (location != kNoLocation || std::is_floating_point_v<std::remove_pointer_t<Pointer>>)             \
            QOR_GL_CALL(call, location, count, values);                                                      \
    }                                                                                                        \
    void ProgramImplCore::setter##_Unsafe(const char* name, int count, Pointer values)                       \
    {                                                                                                        \
        QOR_GL_CALL(call, getUniformLocation(name), count, values);                                          \
    }

QOR_ARRAY_SETTERS(setUniform, int*, Uniform1iv)
QOR_ARRAY_SETTERS(setUniform2, int*, Uniform2iv)
QOR_ARRAY_SETTERS(setUniform3, int*, Uniform3iv)
QOR_ARRAY_SETTERS(setUniform4, int*, Uniform4iv)
QOR_ARRAY_SETTERS(setUniform, float*, Uniform1fv)
QOR_ARRAY_SETTERS(setUniform2, float*, Uniform2fv)
QOR_ARRAY_SETTERS(setUniform3, float*, Uniform3fv)
QOR_ARRAY_SETTERS(setUniform4, float*, Uniform4fv)
QOR_ARRAY_SETTERS(setUniform, const int*, Uniform1iv)
QOR_ARRAY_SETTERS(setUniform2, const int*, Uniform2iv)
QOR_ARRAY_SETTERS(setUniform3, const int*, Uniform3iv)
QOR_ARRAY_SETTERS(setUniform4, const int*, Uniform4iv)
QOR_ARRAY_SETTERS(setUniform, const float*, Uniform1fv)
QOR_ARRAY_SETTERS(setUniform2, const float*, Uniform2fv)
QOR_ARRAY_SETTERS(setUniform3, const float*, Uniform3fv)
QOR_ARRAY_SETTERS(setUniform4, const float*, Uniform4fv)

} // namespace QOR::OGL
