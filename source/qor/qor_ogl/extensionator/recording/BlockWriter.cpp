/*
 * Writes the replay source for calls that take pointers: a block in braces that rebuilds the data
 * or declares room for the driver's answer, then repeats the call. Larger input goes to the binary
 * stream as records, a 32-bit size followed by the bytes, and the block seeks to its record before
 * reading. Small vectors stand in the text itself, as integers with the same bits. The binary
 * position is shared with the recorder and must advance with each record. Arguments are checked
 * before any output, so a refused call leaves no half-written block.
 */
#include "qor/qor_ogl/extensionator/recording/BlockWriter.h"

#include "qor/core/utility/IsOneOf.h"
#include "qor/qor_ogl/extensionator/recording/UnpackState.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace QOR::OGL::internal {
namespace {

constexpr const char* kIndent = "    ";

constexpr const char* kData = "&data[0]";
constexpr const char* kDataAsDoubles = "reinterpret_cast<const GLdouble *>(&data[0])";
constexpr const char* kDataAsFloats = "reinterpret_cast<const GLfloat *>(&data[0])";
constexpr const char* kDataAsInts = "reinterpret_cast<const GLint *>(&data[0])";
constexpr const char* kVectorAsFloats = "reinterpret_cast<float *>(&tmp_i[0]) ";

constexpr int kMatrixElements = 4 * 4;

struct Measure {
    GLenum token;
    int value;
};

// A packed 8_8_8_8 type spreads four components over four bytes, so it counts one byte for each:
// GL_RGBA with it gives 1 * 4 = 4 bytes per pixel.
constexpr Measure kBytesPerComponent[] = {
    {GL_UNSIGNED_BYTE, 1}, {GL_FLOAT, 4}, {GL_UNSIGNED_INT_8_8_8_8, 1}, {GL_UNSIGNED_INT_8_8_8_8_REV, 1}};

constexpr Measure kComponentsPerPixel[] = {
    {GL_ALPHA, 1},     {GL_RGB, 3},  {GL_RGBA, 4},  {GL_LUMINANCE, 1}, {GL_LUMINANCE_ALPHA, 2},
    {GL_INTENSITY, 1}, {GL_RGB8, 3}, {GL_RGBA8, 4}, {GL_BGR, 3},       {GL_BGRA, 4}};

constexpr GLenum kProxyTargets[] = {GL_PROXY_TEXTURE_2D, GL_PROXY_TEXTURE_1D_ARRAY,
                                    GL_PROXY_TEXTURE_RECTANGLE, GL_PROXY_TEXTURE_CUBE_MAP};

constexpr GLenum kVectorTexParameters[] = {GL_TEXTURE_BORDER_COLOR, GL_TEXTURE_SWIZZLE_RGBA};

/// State whose length only the replaying driver knows.
constexpr GLenum kStateLists[] = {GL_COMPRESSED_TEXTURE_FORMATS, GL_PROGRAM_BINARY_FORMATS,
                                  GL_SHADER_BINARY_FORMATS, GL_MULTISAMPLE_COVERAGE_MODES_NV,
                                  GL_SUPPORTED_MULTISAMPLE_MODES_AMD};

/// 0 for a token that the table lacks.
template <std::size_t Size>
int lookUp(const Measure (&table)[Size], GLenum token)
{
    for (const Measure& measure : table) {
        if (measure.token == token)
            return measure.value;
    }
    // Zero also makes the product in imageBlock() zero, so one test there catches an unknown type
    // or format.
    return 0;
}

/// Negative for a negative count.
template <typename Element>
std::int64_t bytesOf(const Element*, GLsizei count, int components = 1)
{
    // Widening the count first keeps the product exact: 200000000 elements of 16 floats give
    // 12800000000 bytes, which recordBlock() can then refuse.
    return std::int64_t{count} * components * std::int64_t{sizeof(Element)};
}

std::int64_t lengthOf(const GLchar* text)
{
    return static_cast<std::int64_t>(std::strlen(text));
}

/// With lengths, the replay passes each record's size as its length; without, it needs the NUL.
std::int64_t sourceSize(const GLchar* const* strings, const GLint* lengths, GLsizei index)
{
    // For "abc", null lengths give 4 bytes, a length of -1 gives 3 and a length of 2 gives 2.
    if (!lengths)
        return lengthOf(strings[index]) + 1;
    return lengths[index] < 0 ? lengthOf(strings[index]) : lengths[index];
}

bool canCaptureSources(GLsizei count, const GLchar* const* strings, const GLint* lengths)
{
    // A negative count skips the loop and fails at the return, while zero passes even with null
    // strings. The limit is that of GLint, the type into which the replay reads each size.
    for (GLsizei index = 0; index < count; ++index) {
        if (!strings || !strings[index] ||
            sourceSize(strings, lengths, index) > std::numeric_limits<GLint>::max())
            return false;
    }
    return count >= 0;
}

/// C++ has no empty array, and an empty vector has no first element.
GLsizei capacityFor(GLsizei count)
{
    return std::max(count, 1);
}

// Keeps the exact bits, so that a float survives the text as a decimal integer: 1.0f becomes
// 1065353216.
template <typename Value>
GLint bitsOf(Value value)
{
    static_assert(sizeof(Value) == sizeof(GLint));
    GLint bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

// The offset is the caller's counter, held by reference, so its advance outlives this writer and
// the next block continues from it.
BlockWriter::BlockWriter(std::ostream& text, bool emitComments, const char* file, unsigned int line,
                         const char* name, std::ostream& binary, std::uint64_t& binaryOffset)
    : StatementWriter(text, emitComments, file, line, name), binary_(binary), binaryOffset_(binaryOffset)
{}

void BlockWriter::writeLine(Pieces pieces)
{
    text() << kIndent;
    writePieces(text(), pieces);
    text() << '\n';
}

// Must come last in a block: it completes the text, which may sit in a buffer until finish().
void BlockWriter::closeBlock(Arguments call)
{
    text() << kIndent;
    writeStatement(call);
    text() << "}\n";
    finish();
}

// Records

void BlockWriter::writeRecord(const void* data, std::int64_t size)
{
    // The callers have checked that the size is not negative and fits 32 bits, so the cast loses
    // nothing.
    const auto prefix = static_cast<std::uint32_t>(size);
    binary_.write(reinterpret_cast<const char*>(&prefix), sizeof prefix);
    if (size > 0)
        binary_.write(static_cast<const char*>(data), size);
    // Counts the prefix as well as the data, so a 64-byte matrix moves the position by 68.
    binaryOffset_ += sizeof prefix + prefix;
    // The block that reads the record follows it, also into a file that a crash leaves behind.
    flushWhileUnwinding(binary_);
}

void BlockWriter::recordBlock(const void* data, std::int64_t size, Arguments call,
                              const char* sizeInitializer)
{
    // A negative count arrives here as a negative size, so the array methods need no check of
    // their own. Null data is accepted only with a size of zero.
    if (size < 0 || size > std::numeric_limits<std::uint32_t>::max() || (size > 0 && !data))
        return notice();

    // Taken before writeRecord() moves the offset, since the block must seek to the size prefix.
    const std::uint64_t position = binaryOffset_;
    writeRecord(data, size);

    text() << "{\n";
    writeLine({"pBinaryInputStream->seekg(", position, ");"});
    writeLine({"unsigned int nSize", sizeInitializer, ";"});
    writeLine({"pBinaryInputStream->read((char *)&nSize, sizeof(nSize));"});
    // With an empty record, one unused element keeps &data[0] valid.
    writeLine({"std::vector<char> data(", size > 0 ? "nSize" : "1", ");"});
    writeLine({"pBinaryInputStream->read(&data[0], nSize);"});
    closeBlock(call);
}

void BlockWriter::nameList(GLsizei n, const GLuint* names)
{
    recordBlock(names, bytesOf(names, n), {n, "reinterpret_cast<const GLuint *>(&data[0])"});
}

void BlockWriter::drawBuffers(GLsizei n, const GLenum* buffers)
{
    recordBlock(buffers, bytesOf(buffers, n), {n, "reinterpret_cast<const GLenum *>(&data[0])"});
}

void BlockWriter::loadMatrix(const GLfloat* matrix)
{
    recordBlock(matrix, bytesOf(matrix, kMatrixElements), {"(GLfloat *)&data[0]"});
}

void BlockWriter::multMatrix(const GLfloat* matrix)
{
    recordBlock(matrix, bytesOf(matrix, kMatrixElements), {kDataAsFloats});
}

void BlockWriter::multMatrix(const GLdouble* matrix)
{
    recordBlock(matrix, bytesOf(matrix, kMatrixElements), {kDataAsDoubles});
}

void BlockWriter::uniformLocation(Argument program, const GLchar* uniform)
{
    // The check must come before lengthOf(), which would read through null before recordBlock()
    // could refuse it.
    if (!uniform)
        return notice();
    // The extra byte stores the NUL, because the replay passes the record as a C string.
    recordBlock(uniform, lengthOf(uniform) + 1, {program, kData});
}

void BlockWriter::uniformArray(int components, GLint location, GLsizei count, const GLfloat* values)
{
    recordBlock(values, bytesOf(values, count, components), {location, count, kDataAsFloats});
}

void BlockWriter::uniformArray(int components, GLint location, GLsizei count, const GLint* values)
{
    recordBlock(values, bytesOf(values, count, components), {location, count, kDataAsInts});
}

void BlockWriter::uniformMatrices(int components, GLint location, GLsizei count, Boolean transpose,
                                  const GLfloat* values)
{
    // Here components must count the elements of a whole matrix: 16 with a count of 2 gives 128
    // bytes. The empty initializer leaves nSize to be set by the block's read.
    recordBlock(values, bytesOf(values, count, components), {location, count, transpose, kDataAsFloats}, "");
}

// Texture images

void BlockWriter::imageBlock(Arguments leading, GLenum target, GLsizei width, GLsizei height, GLenum format,
                             GLenum type, const void* pixels)
{
    // Proxy targets only test whether an image would be accepted, so the driver reads no pixels
    // and the replay can pass null.
    if (!pixels || isOneOf(target, kProxyTargets)) {
        text() << name() << '(' << leading << ", " << Address{static_cast<void*>(nullptr)} << ");\n";
        return finish();
    }

    const std::optional<UnpackState> unpack = UnpackState::Current();
    // With a pixel unpack buffer bound, the pointer is an offset into that buffer. It is repeated
    // as a number and must not be read through, so this test comes before recordBlock().
    if (unpack && unpack->buffer != 0)
        return statement({leading, TypedAddress{"const GLvoid *", Address{pixels}}});

    const int bytesPerPixel = lookUp(kBytesPerComponent, type) * lookUp(kComponentsPerPixel, format);
    if (bytesPerPixel == 0) {
        text() << "WARNING!!! Encountered unsupported type and / or format (type=" << type
               << ", format=" << format << ").\n";
        finish();
    } else if (!unpack || width < 0 || height < 0) {
        notice();
    } else {
        recordBlock(pixels, unpack->imageSize(width, height, bytesPerPixel), {leading, kData});
    }
}

void BlockWriter::texImage(Enumerant target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                           GLint border, Enumerant format, Enumerant type, const void* pixels)
{
    imageBlock({target, level, internalFormat, width, height, border, format, type}, target.value, width,
               height, format.value, type.value, pixels);
}

void BlockWriter::texSubImage(Enumerant target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                              Enumerant format, Enumerant type, const void* pixels)
{
    imageBlock({target, level, x, y, width, height, format, type}, target.value, width, height, format.value,
               type.value, pixels);
}

// Shader sources

void BlockWriter::shaderSource(Argument shader, GLsizei count, const GLchar* const* strings,
                               const GLint* lengths)
{
    // All strings are checked before the first record is written; a later refusal would leave
    // records that no block reads.
    if (!canCaptureSources(count, strings, lengths))
        return notice();

    // The records lie back to back, so one position serves them all: two sources of 5 bytes start
    // at the position and 9 bytes after it.
    const std::uint64_t position = binaryOffset_;
    for (GLsizei index = 0; index < count; ++index)
        writeRecord(strings[index], sourceSize(strings, lengths, index));
    shaderSourceBlock(position, shader, count, lengths);
}

void BlockWriter::shaderSourceBlock(std::uint64_t position, Argument shader, GLsizei count,
                                    const GLint* lengths)
{
    const Address hasLengths{lengths};
    // Both branches of the generated if hold the whole call, and differ only in the lengths
    // argument.
    const auto writeCall = [&](const char* lengthsArgument) {
        text() << kIndent << kIndent;
        writeStatement({shader, count, "(const GLchar **)data", lengthsArgument});
    };

    text() << "{\n";
    writeLine({"pBinaryInputStream->seekg(", position, ");"});
    writeLine({"char *data[", capacityFor(count), "];"});
    writeLine({"std::vector<GLint> lengths_data;"});
    // With lengths and a count of zero, the vector still gets one element, so &lengths_data[0]
    // stays valid.
    writeLine({"if (0x", hasLengths, ") lengths_data.resize(", lengths ? capacityFor(count) : count, ");"});
    writeLine({"for (GLsizei n = 0; n < ", count, "; n++)"});
    writeLine({"{"});
    writeLine({"    GLint nSize = 0;"});
    writeLine({"    pBinaryInputStream->read((char *)&nSize, sizeof(nSize));"});
    // The record's size replaces the recorded length, so a length of -1 is replayed as the
    // measured one.
    writeLine({"    if (0x", hasLengths, ") lengths_data[n] = nSize;"});
    writeLine({"    data[n] = new char[nSize];"});
    writeLine({"    pBinaryInputStream->read(data[n], nSize);"});
    writeLine({"};"});
    writeLine({"if (0x", hasLengths, ")"});
    writeCall("&lengths_data[0]");
    writeLine({"else"});
    writeCall("NULL");
    // glShaderSource copies the strings, so they can be freed as soon as the call returns.
    writeLine({"for (GLsizei n = 0; n < ", count, "; n++)"});
    writeLine({"{"});
    writeLine({"    delete[] data[n];"});
    writeLine({"}"});
    text() << "}\n";
    finish();
}

// Vectors

template <typename Value>
void BlockWriter::vectorBlock(int components, const Value* values, Arguments call, bool showValues)
{
    if (!values)
        return notice();

    text() << "{\n" << kIndent << "int tmp_i[] = { ";
    for (int index = 0; index < components; ++index)
        text() << (index == 0 ? "" : ", ") << bitsOf(values[index]);
    text() << " };";
    for (int index = 0; showValues && index < components; ++index)
        text() << (index == 0 ? " // " : ", ") << values[index];
    // Ends the // comment, which would otherwise swallow the call.
    text() << '\n';
    closeBlock(call);
}

void BlockWriter::vertex(int components, const GLfloat* values)
{
    vectorBlock(components, values, {" reinterpret_cast<float *>(&tmp_i[0]) "});
}

void BlockWriter::texCoord(int components, Enumerant target, const GLfloat* values)
{
    vectorBlock(components, values, {target, kVectorAsFloats});
}

void BlockWriter::texCoord(int components, Enumerant target, const GLint* values)
{
    vectorBlock(components, values, {target, "reinterpret_cast<int *>(&tmp_i[0]) "});
}

void BlockWriter::texParameter(Enumerant target, Enumerant pname, const GLfloat* values)
{
    // These two names take four values. For another name only the first is read, because the
    // caller may have supplied just one.
    vectorBlock(isOneOf(pname.value, kVectorTexParameters) ? 4 : 1, values, {target, pname, kVectorAsFloats},
                false);
}

// Outputs

void BlockWriter::outputBlock(std::initializer_list<Pieces> declarations, Arguments call)
{
    text() << "{\n";
    for (const Pieces declaration : declarations)
        writeLine(declaration);
    closeBlock(call);
}

void BlockWriter::sizedBlock(GLsizei size, std::initializer_list<Pieces> declarations, Arguments call)
{
    // Tests the size itself, since capacityFor() would hide a negative one: -1 becomes 1.
    if (size < 0)
        return notice();
    outputBlock(declarations, call);
}

void BlockWriter::stateBlock(const char* declaration, Enumerant pname)
{
    // The fixed room of 16 elements could be overrun by a list whose length depends on the driver.
    if (isOneOf(pname.value, kStateLists))
        return notice();
    outputBlock({{declaration}}, {pname, kData});
}

void BlockWriter::newTextures(GLsizei n, GLuint*)
{
    // The caller's array is not yet filled when the text is written, so the replay declares its
    // own and the pointer parameter stays unused.
    sizedBlock(n, {{"GLuint textures[", capacityFor(n), "];"}}, {n, "&textures[0]"});
}

void BlockWriter::newQueries(GLsizei n, GLuint*)
{
    sizedBlock(n, {{"GLuint ids[", capacityFor(n), "];"}}, {n, "&ids[0]"});
}

void BlockWriter::newFramebuffers(GLsizei n, GLuint*)
{
    sizedBlock(n, {{"GLuint framebuffers[", capacityFor(n), "];"}}, {n, "&framebuffers[0]"});
}

void BlockWriter::state(Enumerant pname, GLboolean*)
{
    stateBlock("GLboolean data[4 * 4];", pname);
}

void BlockWriter::state(Enumerant pname, GLfloat*)
{
    stateBlock("GLfloat data[4 * 4];", pname);
}

void BlockWriter::state(Enumerant pname, GLint*)
{
    stateBlock("GLint data[4 * 4];", pname);
}

void BlockWriter::levelParameter(Enumerant target, GLint level, Enumerant pname, GLfloat*)
{
    outputBlock({{"GLfloat data;"}}, {target, level, pname, "&data"});
}

void BlockWriter::levelParameter(Enumerant target, GLint level, Enumerant pname, GLint*)
{
    outputBlock({{"GLint data;"}}, {target, level, pname, "&data"});
}

void BlockWriter::programParameter(GLuint program, Enumerant pname, GLint*)
{
    // This name yields three integers, the work group's size in x, y and z, so a single int would
    // be overrun.
    if (pname.value == GL_COMPUTE_WORK_GROUP_SIZE)
        outputBlock({{"int data[3];"}}, {program, pname, kData});
    else
        outputBlock({{"int data;"}}, {program, pname, "&data"});
}

void BlockWriter::shaderParameter(GLuint shader, Enumerant pname, GLint*)
{
    outputBlock({{"GLint data;"}}, {shader, pname, "&data"});
}

void BlockWriter::objectParameter(Handle object, Enumerant pname, GLfloat*)
{
    outputBlock({{"GLfloat data[4 * 4];"}}, {object, pname, kData});
}

void BlockWriter::objectParameter(Handle object, Enumerant pname, GLint*)
{
    outputBlock({{"GLint data[4 * 4];"}}, {object, pname, kData});
}

void BlockWriter::attachedShaders(GLuint program, GLsizei maxCount, GLsizei*, GLuint*)
{
    // At least one element, so that the arrays are valid for zero; sizedBlock() refuses a negative
    // maxCount.
    const GLsizei capacity = capacityFor(maxCount);
    sizedBlock(maxCount, {{"GLsizei count[", capacity, "];"}, {"GLuint shaders[", capacity, "];"}},
               {program, maxCount, "&count[0]", "&shaders[0]"});
}

void BlockWriter::attachedObjects(Handle container, GLsizei maxCount, GLsizei*, GLhandleARB*)
{
    const GLsizei capacity = capacityFor(maxCount);
    sizedBlock(maxCount, {{"GLsizei count[", capacity, "];"}, {"GLuint obj[", capacity, "];"}},
               {container, maxCount, "&count[0]", "&obj[0]"});
}

void BlockWriter::programInfoLog(GLuint program, GLsizei size, GLsizei*, GLchar*)
{
    sizedBlock(size, {{"std::vector<char> data(", capacityFor(size), ");"}}, {program, size, "NULL", kData});
}

void BlockWriter::objectInfoLog(Handle object, GLsizei maxLength, const GLsizei* length, GLcharARB*)
{
    // Widened before the 1 is added, so the largest GLsizei, 2147483647, gives 2147483648 and does
    // not overflow. The length pointer is only tested, never read, to repeat whether the caller
    // asked for the length.
    sizedBlock(maxLength, {{"GLcharARB data[", std::int64_t{maxLength} + 1, "];"}, {"GLsizei length;"}},
               {object, maxLength, length ? "&length" : "NULL", kData});
}

void BlockWriter::activeUniform(Handle program, GLuint index, GLsizei maxLength, GLsizei*, GLint*, GLenum*,
                                GLcharARB*)
{
    sizedBlock(maxLength,
               {{"GLcharARB data[", std::int64_t{maxLength} + 1, "];"},
                {"GLsizei length;"},
                {"GLint size;"},
                {"GLenum type;"}},
               {program, index, maxLength, "&length", "&size", "&type", kData});
}

} // namespace QOR::OGL::internal
