/*
 * Starts and ends the library with the recording switch set in the environment, and checks the
 * text and binary files it writes. Initialize opens both files and pushes a recorder on the OpenGL
 * chain and on the WGL chain; Terminate pops them, closes the files and reports lost writes. Much
 * of this is about failure: a start that fails leaves nothing behind, and a termination that is
 * refused can be repeated.
 */
#include "qor/core/CoreLibrary.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/LibraryOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLRekorder.h"
#include "qor/qor_ogl/extensionator/wgl/WGLRekorder.h"
#include "qor/qor_ogl/ogl/ContextOffscreen.h"
#include "support/Hooks.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace QOR::OGL {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What a recording begins and ends with even if the host makes no call in between.
const std::string kOpening = "addCurrentAppDC((HDC)0x0000000000000000);\n";
const std::string kClosing = "wglGetCurrentContext();\nwglGetCurrentContext();\n";

// Returns an empty string if the file cannot be opened. The temporary stream lives until the end
// of the statement, so its buffer is still valid while it is copied.
std::string contentsOf(const std::string& path, std::ios::openmode mode = std::ios::in)
{
    std::ostringstream contents;
    contents << std::ifstream(path, mode).rdbuf();
    return contents.str();
}

/// OPENGLREKORDER set to "switch/calls", in an empty directory. Whatever the library allocates must be freed.
class RecordingSwitch : public ::testing::Test {
protected:
    RecordingSwitch()
    {
        std::filesystem::remove_all("switch");
        std::filesystem::create_directory("switch");
        // putenv keeps the pointer instead of copying the text, so the string must outlive the
        // test, as a literal does.
        putenv(const_cast<char*>("OPENGLREKORDER=switch/calls"));
    }

    // Popping from a chain that holds no recorder gives null, so the two pops prove that none was
    // left there.
    static void expectNothingStarted()
    {
        EXPECT_FALSE(Library::IsInitialized());
        EXPECT_TRUE(!Library::sSrcFile_ && !Library::sBinFile_);
        EXPECT_EQ(OpenGLInterceptor::Instance()->popInterceptor(), nullptr);
        EXPECT_EQ(WGLInterceptor::Instance()->popInterceptor(), nullptr);
    }

    QOR::Test::Hooks hooks;
    Core::AutoInitializer core;
};

TEST_F(RecordingSwitch, RecordsFromInitializationToTerminationInTheClassicLocale)
{
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Setting the new locale returns the old one, which the capture keeps until the end of the
    // test. The locale owns the facet and deletes it.
    const ScopeExit restore([previous = std::locale::global(std::locale(std::locale(), new Continental))] {
        std::locale::global(previous);
    });
    // Initialize must replace this text, or the file would not start with the opening.
    std::ofstream("switch/calls.cpp") << "an earlier recording";

    Library::Initialize();
    {
        const ContextOffscreen context;
        context.makeCurrent();
        // The value is 10, a line feed, which a file opened in text mode could expand to two
        // bytes.
        const GLuint lineFeed = '\n';
        OpenGLInterceptor::Instance()->cgmClearDepth("draw.cpp", 1234, 0.5);
        QOR_GL_CALL(DeleteTextures, 1, &lineFeed);
    }
    Library::Terminate();

    EXPECT_THAT(contentsOf("switch/calls.cpp"),
                AllOf(StartsWith(kOpening), HasSubstr("\nglClearDepth(0.5);\t\t// draw.cpp, line 1234\n"),
                      EndsWith(");\n" + kClosing)));
    EXPECT_THAT(contentsOf("switch/calls.bin", std::ios::binary),
                EndsWith(std::string("\4\0\0\0\n\0\0\0", 8)));
}

TEST_F(RecordingSwitch, AFileThatCannotBeOpenedIsNamedAndTheStartCanBeRepeated)
{
    for (const char* path : {"switch/calls.cpp", "switch/calls.bin"}) {
        std::filesystem::remove(path);
        // A directory of the same name makes the opening fail. In the second round the text file
        // has been opened by then and has to be closed again.
        std::filesystem::create_directory(path);
        EXPECT_THAT(QOR::Test::messageOf([] { Library::Initialize(); }), HasSubstr(path));
        expectNothingStarted();

        std::filesystem::remove(path);
        Library::Initialize();
        Library::Terminate();
        EXPECT_EQ(contentsOf("switch/calls.cpp"), kOpening + kClosing);
    }
}

TEST_F(RecordingSwitch, AStartWithoutMemoryLeavesNothingBehind)
{
    // Two files, two recorders and two terminals.
    for (int successes = 0; successes < 6; ++successes) {
        // That many allocations succeed and the next one fails: with 2, both files exist and the
        // first recorder cannot be made. The start that follows must work as if nothing had
        // happened.
        hooks.failAfter(successes);
        EXPECT_THROW(Library::Initialize(), std::bad_alloc);
        expectNothingStarted();
        Library::Initialize();
        Library::Terminate();
        EXPECT_EQ(hooks.liveBlocks(), 0u);
    }
}

TEST_F(RecordingSwitch, ALostWriteIsReportedAfterTheTeardown)
{
    // The addresses of the pointers are listed, since each Initialize creates new files.
    for (std::fstream** file : {&Library::sSrcFile_, &Library::sBinFile_}) {
        Library::Initialize();
        (*file)->setstate(std::ios::badbit);
        EXPECT_EQ(QOR::Test::messageOf(Library::Terminate),
                  "The recording files could not be written in full.");
        EXPECT_FALSE(Library::IsInitialized());
        EXPECT_EQ(hooks.liveBlocks(), 0u);
    }
    // The error belongs to one recording; the next must end without it.
    Library::Initialize();
    EXPECT_NO_THROW(Library::Terminate());
}

TEST_F(RecordingSwitch, TerminationPopsTheHostsRecordersWithoutFreeingThemAndCanBeRepeated)
{
    std::ostringstream stream;
    // The host's recorders live on the stack, so a library that freed what it pops would corrupt
    // memory here.
    OpenGLRekorder hostsOpenGL(stream, stream, nullptr, false);
    WGLRekorder hostsWGL(stream, stream, nullptr, nullptr, false);

    Library::Initialize();
    OpenGLInterceptor::Instance()->addInterceptor(&hostsOpenGL);
    WGLInterceptor::Instance()->addInterceptor(&hostsWGL);
    // Each refused call takes one host recorder off, one for each chain, and the third call finds
    // the library's own on top.
    for (int chain = 0; chain < 2; ++chain) {
        EXPECT_EQ(QOR::Test::messageOf(Library::Terminate), "Wrong interceptor type popped.");
        EXPECT_TRUE(Library::IsInitialized());
    }
    Library::Terminate();
    EXPECT_THAT(contentsOf("switch/calls.cpp"), EndsWith(kClosing));
}

TEST_F(RecordingSwitch, TerminationSucceedsLaterIfTheHostTookTheLibrarysRecorderOff)
{
    std::ostringstream stream;
    OpenGLRekorder hosts(stream, stream, nullptr, false);

    for (const bool putsItBack : {false, true}) {
        Library::Initialize();
        // With its recorder gone, the library finds the wrong thing on the chain and refuses once.
        // The recorder must stay alive through that, because the host may still put it back.
        OpenGLInterceptorDecorator* const librarys = OpenGLInterceptor::Instance()->popInterceptor();
        EXPECT_EQ(QOR::Test::messageOf(Library::Terminate), "Wrong interceptor type popped.");
        if (putsItBack) {
            OpenGLInterceptor::Instance()->addInterceptor(librarys);
            // The host's recorder lies on top of the library's now, which costs one more refusal
            // before the termination succeeds.
            OpenGLInterceptor::Instance()->addInterceptor(&hosts);
            EXPECT_EQ(QOR::Test::messageOf(Library::Terminate), "Wrong interceptor type popped.");
        }
        Library::Terminate();
        // The library's recorder is freed in both rounds, even when it never returned to the
        // chain.
        EXPECT_EQ(hooks.liveBlocks(), 0u);
    }
}

} // namespace
} // namespace QOR::OGL
