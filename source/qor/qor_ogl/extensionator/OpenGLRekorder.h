#pragma once

#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"

#include <cstdint>
#include <iosfwd>

namespace QOR::OGL {

namespace internal {
class BlockWriter;
class StatementWriter;
} // namespace internal

/// Writes each OpenGL call as C++ source that repeats it, then hands the call on unchanged.
///
/// A call without pointers becomes a statement. For some calls with pointers (matrices, uniform arrays, 2-D
/// images, shader sources, name lists, common queries) it writes a block, and the data that the block reads
/// goes to a second stream. Any other call becomes one of OpenGLRekorderUnsupported(). Results are never
/// written. docs/recording.md has the formats and tells how to replay them.
///
/// The text of a call is complete before the call goes on, so a call that throws stays recorded. The recorder
/// allocates nothing, takes no lock, and does not check its streams. It flushes them only as unitbuf asks,
/// and then also while an exception unwinds, when a stream itself would not. They should have their default
/// formatting and the classic locale; then the text of a call reaches the stream in one write. Calls must
/// come from one thread at a time.
///
/// With no next interceptor, an operation writes its text and then throws InternalException.
class QOR_API OpenGLRekorder : public OpenGLInterceptorDecorator {
public:
    /// Writes nothing. The streams and `next` are not owned, and must outlive the calls.
    /// @param binary should be empty and in binary mode: blocks name their data by its position in it.
    /// @param emitComments whether each replayed call is followed by its caller's file and line.
    OpenGLRekorder(std::ostream& text, std::ostream& binary, OpenGLInterceptor* next, bool emitComments);

    /// Leaves the streams, unflushed, and the next interceptor alone.
    ~OpenGLRekorder() override;

    /// The stream of the replay source; never null.
    std::ostream* outputStream() { return outputStream_; }
    const std::ostream* outputStream() const { return outputStream_; }

    /// Sends the source of later calls to another stream.
    void setOutputStream(std::ostream& text) { outputStream_ = &text; }

    /// The stream of the data records; never null.
    std::ostream* binaryOutputStream() { return binaryOutputStream_; }
    const std::ostream* binaryOutputStream() const { return binaryOutputStream_; }

    /// Sends later records to another stream. Their positions go on counting, as if it followed the old one.
    void setBinaryOutputStream(std::ostream& binary) { binaryOutputStream_ = &binary; }

#include "qor/qor_ogl/extensionator/OpenGLOverrides.inc"

private:
    internal::StatementWriter writer(const char* file, unsigned int line, const char* entryPoint);
    internal::BlockWriter blockWriter(const char* file, unsigned int line, const char* entryPoint);

    std::ostream* outputStream_;
    std::ostream* binaryOutputStream_;
    std::uint64_t binaryOffset_ = 0;
    bool emitComments_;
};

} // namespace QOR::OGL
