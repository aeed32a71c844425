#include "qor/qor_ogl/extensionator/wgl/WGLRekorder.h"

#include "support/ContextFixture.h"
#include "support/HostStream.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <sstream>

/// A call for a table of cases: `CALL(GetCurrentDC)`.
#define CALL(name, ...) [&](WGLInterceptor& wgl) { wgl.wcgm##name("draw.cpp", 12, ##__VA_ARGS__); }

namespace QOR::OGL {
namespace {

using Call = std::function<void(WGLInterceptor&)>;

const std::string kEnd = "\t\t// draw.cpp, line 12\n";
const std::string kDC = "(HDC)0x0000000000001A2B";
const std::string kFirst = "(HGLRC)0x00000000000000C1";
const std::string kSecond = "(HGLRC)0x0000000000000000";

class WGLRecording : public Test::ContextFixture {
protected:
    std::string takeText()
    {
        std::string taken = text.str();
        text.str("");
        return taken;
    }

    const HDC dc = reinterpret_cast<HDC>(0x1A2B);
    const HGLRC first = reinterpret_cast<HGLRC>(0xC1);
    const HGLRC second = nullptr;

    std::ostringstream text;
    std::ostringstream binary;
    QOR::Test::WGLPassThrough below;
    WGLRekorder recorder{text, binary, dc, &below, true};
    const std::string opening = takeText();
};

TEST_F(WGLRecording, WritesEachCallAndHandsItOn)
{
    EXPECT_EQ(opening, "addCurrentAppDC(" + kDC + ");\n");

    const std::string creation = "{\n"
                                 "    GLRekorderCreateWindow(" +
                                 kDC +
                                 ");\n"
                                 "    std::map<HDC, HDC>::iterator iter = hdc_map_.find(" +
                                 kDC +
                                 ");\n"
                                 "    if (iter == hdc_map_.end())\n"
                                 "    {\n"
                                 "        std::cerr << \"Missing HDC in hdc_map_!\\n\";\n"
                                 "    }\n"
                                 "    else\n"
                                 "    {\n"
                                 "        hDC_Ours = iter->second;\n"
                                 "        wglCreateContext(hDC_Ours);" +
                                 kEnd +
                                 "    }\n"
                                 "}\n";
    const std::tuple<const char*, Call, std::string> cases[] = {
        {"CopyContext", CALL(CopyContext, first, second, ~0U),
         "wglCopyContext(" + kFirst + ", " + kSecond + ", 4294967295);" + kEnd},
        {"CreateContext", CALL(CreateContext, dc), creation},
        {"CreateLayerContext", CALL(CreateLayerContext, dc, -1),
         "wglCreateLayerContext(" + kDC + ", -1);" + kEnd},
        {"DeleteContext", CALL(DeleteContext, first), "wglDeleteContext(" + kFirst + ");" + kEnd},
        {"GetCurrentContext", CALL(GetCurrentContext), "wglGetCurrentContext();" + kEnd},
        {"GetCurrentDC", CALL(GetCurrentDC), "wglGetCurrentDC();" + kEnd},
        {"MakeCurrent", CALL(MakeCurrent, dc, first),
         "GLRekorderMakeCurrent(" + kDC + ", " + kFirst + ");" + kEnd},
        {"ShareLists", CALL(ShareLists, first, second),
         "wglShareLists(" + kFirst + ", " + kSecond + ");" + kEnd},
        {"SwapBuffers", CALL(SwapBuffers, dc), "GLRekorderSwapBuffers(" + kDC + ");" + kEnd},
        {"SwapLayerBuffers", CALL(SwapLayerBuffers, dc, 3), "wglSwapLayerBuffers(" + kDC + ", 3);" + kEnd},
    };

    // The handles are made up, so they must not reach the system.
    below.fails = [](const auto&) { return true; };
    for (const auto& [name, call, expected] : cases) {
        below.calls.clear();
        call(recorder);
        EXPECT_EQ(takeText(), expected);
        ASSERT_EQ(below.names(), std::vector<std::string>{name});
        EXPECT_EQ(below.calls[0].file + ":" + std::to_string(below.calls[0].line), "draw.cpp:12");

        call(below);
        EXPECT_EQ(below.calls[0].arguments, below.calls[1].arguments) << name;
    }
    EXPECT_EQ(binary.str(), "");

    below.fails = nullptr;
    EXPECT_EQ(recorder.wcgmGetCurrentContext("", 0), context.renderContext());
}

TEST_F(WGLRecording, UnderUnitbufWritesAndFlushesABlockOnce)
{
    QOR::Test::UnitbufStream host;
    WGLRekorder unitbuf{host.out, binary, dc, &below, true};
    // The handles are made up, so they must not reach the system.
    below.fails = [](const auto&) { return true; };

    unitbuf.wcgmCreateContext("draw.cpp", 12, dc);
    recorder.wcgmCreateContext("draw.cpp", 12, dc);

    EXPECT_EQ(host.buffer.writes, 2);
    EXPECT_EQ(host.buffer.flushes, 2);
    EXPECT_EQ(host.buffer.str(), opening + takeText());
}

TEST_F(WGLRecording, AnswersLookupsItself)
{
    const PROC address = recorder.wcgmGetProcAddress("draw.cpp", 12, "glUniform1f");
    EXPECT_TRUE(address && address == wglGetProcAddress("glUniform1f"));
    EXPECT_EQ(takeText(),
              "OpenGLRekorderUnsupported(\"Unsupported function (wglGetProcAddress) called. \");" + kEnd);
    EXPECT_TRUE(below.calls.empty());
}

TEST_F(WGLRecording, RefusesWhatItCannotExpress)
{
    const Call refused[] = {
        CALL(UseFontBitmapsA, dc, 0, 1, 2),
        CALL(UseFontBitmapsW, dc, 0, 1, 2),
        CALL(UseFontOutlinesA, dc, 0, 1, 2, 0, 0, 0, nullptr),
        CALL(UseFontOutlinesW, dc, 0, 1, 2, 0, 0, 0, nullptr),
        CALL(DescribeLayerPlane, dc, 1, 0, 0, nullptr),
        CALL(SetLayerPaletteEntries, dc, 0, 0, 0, nullptr),
        CALL(GetLayerPaletteEntries, dc, 0, 0, 0, nullptr),
        CALL(RealizeLayerPalette, dc, 0, TRUE),
        CALL(SwapMultipleBuffers, 0, nullptr),
    };
    for (const Call& call : refused)
        EXPECT_EQ(QOR::Test::messageOf([&] { call(recorder); }),
                  "!\"Missing code to record this wgl function!\"");
    EXPECT_EQ(takeText(), "");
    EXPECT_TRUE(below.calls.empty());
}

TEST_F(WGLRecording, ThrowsWithoutANextInterceptorOrAStream)
{
    recorder.setInterceptor(nullptr);
    EXPECT_THROW(recorder.wcgmGetCurrentDC("draw.cpp", 12), InternalException);
    EXPECT_EQ(takeText(), "wglGetCurrentDC();" + kEnd);

    WGLRekorder blank;
    blank.setInterceptor(&below);
    EXPECT_THROW(blank.wcgmCreateContext("", 0, dc), InternalException);
    EXPECT_THROW(blank.wcgmGetProcAddress("", 0, "glUniform1f"), InternalException);
    EXPECT_TRUE(below.calls.empty());
}

} // namespace
} // namespace QOR::OGL
