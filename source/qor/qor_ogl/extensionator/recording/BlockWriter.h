#pragma once

#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/recording/StatementWriter.h"

#include <cstdint>

namespace QOR::OGL::internal {

/// Writes one call with pointer arguments as a block of replay source, and its data as records.
///
/// A catalog line names the function that captures its entry point (`record=uniformArray`). The function
/// takes the line's `components=`, if it has one, and then the arguments of the call. Where these do not
/// describe data that can be read (a negative count, a null pointer) or the data does not fit a record, it
/// writes the notice and no record.
///
/// A record is its length, in 32 bits, and that many bytes straight from the caller's memory.
class BlockWriter : private StatementWriter {
public:
    /// Writes a call as StatementWriter does. `binaryOffset` counts the bytes written to `binary`.
    BlockWriter(std::ostream& text, bool emitComments, const char* file, unsigned int line, const char* name,
                std::ostream& binary, std::uint64_t& binaryOffset);

    /// @name Data that goes into records, which the block reads back
    /// @{
    void nameList(GLsizei n, const GLuint* names);
    void drawBuffers(GLsizei n, const GLenum* buffers);
    void loadMatrix(const GLfloat* matrix);
    void multMatrix(const GLfloat* matrix);
    void multMatrix(const GLdouble* matrix);
    void uniformLocation(Argument program, const GLchar* uniform);
    void uniformArray(int components, GLint location, GLsizei count, const GLfloat* values);
    void uniformArray(int components, GLint location, GLsizei count, const GLint* values);
    void uniformMatrices(int components, GLint location, GLsizei count, Boolean transpose,
                         const GLfloat* values);
    void texImage(Enumerant target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, Enumerant format, Enumerant type, const void* pixels);
    void texSubImage(Enumerant target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                     Enumerant format, Enumerant type, const void* pixels);
    void shaderSource(Argument shader, GLsizei count, const GLchar* const* strings, const GLint* lengths);
    /// @}

    /// @name Short vectors, which stand in the text
    /// @{
    void vertex(int components, const GLfloat* values);
    void texCoord(int components, Enumerant target, const GLfloat* values);
    void texCoord(int components, Enumerant target, const GLint* values);
    void texParameter(Enumerant target, Enumerant pname, const GLfloat* values);
    /// @}

    /// @name Outputs, for which the block declares buffers of its own
    /// @{
    void newTextures(GLsizei n, GLuint*);
    void newQueries(GLsizei n, GLuint*);
    void newFramebuffers(GLsizei n, GLuint*);
    void state(Enumerant pname, GLboolean*);
    void state(Enumerant pname, GLfloat*);
    void state(Enumerant pname, GLint*);
    void levelParameter(Enumerant target, GLint level, Enumerant pname, GLfloat*);
    void levelParameter(Enumerant target, GLint level, Enumerant pname, GLint*);
    void programParameter(GLuint program, Enumerant pname, GLint*);
    void shaderParameter(GLuint shader, Enumerant pname, GLint*);
    void objectParameter(Handle object, Enumerant pname, GLfloat*);
    void objectParameter(Handle object, Enumerant pname, GLint*);
    void attachedShaders(GLuint program, GLsizei maxCount, GLsizei*, GLuint*);
    void attachedObjects(Handle container, GLsizei maxCount, GLsizei*, GLhandleARB*);
    void programInfoLog(GLuint program, GLsizei size, GLsizei*, GLchar*);
    void objectInfoLog(Handle object, GLsizei maxLength, const GLsizei* length, GLcharARB*);
    void activeUniform(Handle program, GLuint index, GLsizei maxLength, GLsizei*, GLint*, GLenum*,
                       GLcharARB*);
    /// @}

private:
    void writeLine(Pieces pieces);
    void writeRecord(const void* data, std::int64_t size);
    /// The line of the call and the closing brace, which end the block's text.
    void closeBlock(Arguments call);
    /// The text is complete.
    void finish() { text().finish(); }

    void recordBlock(const void* data, std::int64_t size, Arguments call,
                     const char* sizeInitializer = "= 0");
    void imageBlock(Arguments leading, GLenum target, GLsizei width, GLsizei height, GLenum format,
                    GLenum type, const void* pixels);
    void shaderSourceBlock(std::uint64_t position, Argument shader, GLsizei count, const GLint* lengths);

    template <typename Value>
    void vectorBlock(int components, const Value* values, Arguments call, bool showValues = true);

    void outputBlock(std::initializer_list<Pieces> declarations, Arguments call);
    /// An output block whose buffers depend on `size`, an argument of the call.
    void sizedBlock(GLsizei size, std::initializer_list<Pieces> declarations, Arguments call);
    void stateBlock(const char* declaration, Enumerant pname);

    std::ostream& binary_;
    std::uint64_t& binaryOffset_;
};

} // namespace QOR::OGL::internal
