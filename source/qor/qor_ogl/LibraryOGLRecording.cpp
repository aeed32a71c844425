// The part of Library that the environment variable OPENGLREKORDER switches on.

#include "qor/qor_ogl/LibraryOGL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopedPtr.h"
#include "qor/qor_ogl/extensionator/OpenGLRekorder.h"
#include "qor/qor_ogl/extensionator/wgl/WGLRekorder.h"

#include <fstream>
#include <locale>
#include <string>
#include <utility>

namespace QOR::OGL {
namespace {

/// One of the library's own two recorders. A host may push others of the same class.
template <typename Recorder, typename Decorator>
class OwnRecorder {
public:
    void push(Recorder* recorder)
    {
        Recorder::Instance()->addInterceptor(recorder);
        recorder_ = recorder;
        hasTriedToPop_ = false;
    }

    /// Pops one decorator, which must be this recorder. Later attempts do nothing while it is off its chain,
    /// so a termination that failed can be taken up again.
    void pop()
    {
        if (std::exchange(hasTriedToPop_, true) && !isOnChain())
            return;
        // A complete recording ends with one such query for each of the two recorders.
        QOR_WGL_CALL(GetCurrentContext);
        if (Recorder::Instance()->popInterceptor() != recorder_)
            QOR_THROW_MSG("Wrong interceptor type popped.");
    }

    void free() { QOR_DELETE(std::exchange(recorder_, nullptr)); }

private:
    /// Only the chain can tell, since the host may take the recorder off and put it back.
    bool isOnChain() const
    {
        auto* link = dynamic_cast<Decorator*>(Recorder::Instance());
        while (link && link != recorder_)
            link = dynamic_cast<Decorator*>(link->interceptor());
        return link == recorder_;
    }

    Recorder* recorder_ = nullptr;
    bool hasTriedToPop_ = false;
};

OwnRecorder<OpenGLRekorder, OpenGLInterceptorDecorator> gOpenGLRecorder;
OwnRecorder<WGLRekorder, WGLInterceptorDecorator> gWGLRecorder;

std::fstream* openFile(const std::string& path, std::ios::openmode mode)
{
    ScopedPtr<std::fstream> file(QOR_NEW_OR_THROW(std::fstream));
    // The host's global locale might group digits, or write a decimal comma.
    file->imbue(std::locale::classic());
    file->open(path, mode);
    if (!file->is_open())
        QOR_THROW_MSG("Cannot open the recording file \"" << path << "\".");
    return file.release();
}

/// False if anything that was written to the file did not reach it.
bool closeFile(std::fstream*& slot)
{
    const ScopedPtr<std::fstream> file(std::exchange(slot, nullptr));
    file->close();
    return !file->fail();
}

} // namespace

std::fstream* Library::sSrcFile_ = nullptr;
std::fstream* Library::sBinFile_ = nullptr;

void Library::StartRecording(const char* pathPrefix)
{
    ScopedPtr<std::fstream> text(openFile(pathPrefix + std::string(".cpp"), std::ios::out));
    ScopedPtr<std::fstream> binary(
        openFile(pathPrefix + std::string(".bin"), std::ios::out | std::ios::binary));
    ScopedPtr<OpenGLRekorder> openGL(QOR_NEW_OR_THROW(OpenGLRekorder, *text, *binary, nullptr, true));
    const HDC currentDC = QOR_WGL_CALL(GetCurrentDC);
    ScopedPtr<WGLRekorder> wgl(QOR_NEW_OR_THROW(WGLRekorder, *text, *binary, currentDC, nullptr, false));

    // Once both chains have their terminals nothing can fail, so no recorder is ever left pushed alone.
    OpenGLInterceptor::Instance();
    gOpenGLRecorder.push(openGL.release());
    gWGLRecorder.push(wgl.release());
    sSrcFile_ = text.release();
    sBinFile_ = binary.release();
}

bool Library::StopRecording()
{
    QOR_ENFORCE(sBinFile_ != NULL);
    gOpenGLRecorder.pop();
    gWGLRecorder.pop();

    const bool isTextComplete = closeFile(sSrcFile_);
    const bool isDataComplete = closeFile(sBinFile_);
    gOpenGLRecorder.free();
    gWGLRecorder.free();
    return isTextComplete && isDataComplete;
}

} // namespace QOR::OGL
