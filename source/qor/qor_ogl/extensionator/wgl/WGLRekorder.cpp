#include "qor/qor_ogl/extensionator/wgl/WGLRekorder.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/recording/StatementWriter.h"

namespace QOR::OGL {
namespace {

internal::TypedAddress typed(HDC dc)
{
    return {"HDC", internal::Address{dc}};
}

internal::TypedAddress typed(HGLRC context)
{
    return {"HGLRC", internal::Address{context}};
}

// The replay makes a context on a window of its own, which stands in for the recorded device context.
constexpr const char* kFindWindow = ");\n"
                                    "    std::map<HDC, HDC>::iterator iter = hdc_map_.find(";
constexpr const char* kTakeWindow = ");\n"
                                    "    if (iter == hdc_map_.end())\n"
                                    "    {\n"
                                    "        std::cerr << \"Missing HDC in hdc_map_!\\n\";\n"
                                    "    }\n"
                                    "    else\n"
                                    "    {\n"
                                    "        hDC_Ours = iter->second;\n"
                                    "        ";

[[noreturn]] void refuse()
{
    QOR_THROW_MSG("!\"Missing code to record this wgl function!\"");
}

} // namespace

WGLRekorder::WGLRekorder() = default;

WGLRekorder::WGLRekorder(std::ostream& text, std::ostream& binary, HDC applicationDC, WGLInterceptor* next,
                         bool emitComments)
    : WGLInterceptorDecorator(next), outputStream_(&text), binaryOutputStream_(&binary),
      emitComments_(emitComments)
{
    internal::TextWriter out(text);
    out << "addCurrentAppDC(" << typed(applicationDC) << ");\n";
    out.finish();
}

WGLRekorder::~WGLRekorder() = default;

internal::StatementWriter WGLRekorder::writer(const char* file, unsigned int line, const char* function)
{
    QOR_ASSERT_TEXT(outputStream_, "The WGL recorder has no stream to write to.");
    return {*outputStream_, emitComments_, file, line, function};
}

BOOL WGLRekorder::wcgmCopyContext(const char* file, unsigned int line, HGLRC source, HGLRC destination,
                                  UINT mask)
{
    writer(file, line, "wglCopyContext").statement({typed(source), typed(destination), mask});
    return next(file, line).wcgmCopyContext(file, line, source, destination, mask);
}

HGLRC WGLRekorder::wcgmCreateContext(const char* file, unsigned int line, HDC dc)
{
    writer(file, line, "wglCreateContext")
        .statementWithin({"{\n    GLRekorderCreateWindow(", typed(dc), kFindWindow, typed(dc), kTakeWindow},
                         {"hDC_Ours"}, {"    }\n}\n"});
    return next(file, line).wcgmCreateContext(file, line, dc);
}

HGLRC WGLRekorder::wcgmCreateLayerContext(const char* file, unsigned int line, HDC dc, int layerPlane)
{
    writer(file, line, "wglCreateLayerContext").statement({typed(dc), layerPlane});
    return next(file, line).wcgmCreateLayerContext(file, line, dc, layerPlane);
}

BOOL WGLRekorder::wcgmDeleteContext(const char* file, unsigned int line, HGLRC context)
{
    writer(file, line, "wglDeleteContext").statement({typed(context)});
    return next(file, line).wcgmDeleteContext(file, line, context);
}

HGLRC WGLRekorder::wcgmGetCurrentContext(const char* file, unsigned int line)
{
    writer(file, line, "wglGetCurrentContext").statement({});
    return next(file, line).wcgmGetCurrentContext(file, line);
}

HDC WGLRekorder::wcgmGetCurrentDC(const char* file, unsigned int line)
{
    writer(file, line, "wglGetCurrentDC").statement({});
    return next(file, line).wcgmGetCurrentDC(file, line);
}

PROC WGLRekorder::wcgmGetProcAddress(const char* file, unsigned int line, const char* name)
{
    writer(file, line, "OpenGLRekorderUnsupported")
        .statement({"\"Unsupported function (wglGetProcAddress) called. \""});
    return wglGetProcAddress(name);
}

BOOL WGLRekorder::wcgmMakeCurrent(const char* file, unsigned int line, HDC dc, HGLRC context)
{
    writer(file, line, "GLRekorderMakeCurrent").statement({typed(dc), typed(context)});
    return next(file, line).wcgmMakeCurrent(file, line, dc, context);
}

BOOL WGLRekorder::wcgmShareLists(const char* file, unsigned int line, HGLRC source, HGLRC destination)
{
    writer(file, line, "wglShareLists").statement({typed(source), typed(destination)});
    return next(file, line).wcgmShareLists(file, line, source, destination);
}

BOOL WGLRekorder::wcgmSwapBuffers(const char* file, unsigned int line, HDC dc)
{
    writer(file, line, "GLRekorderSwapBuffers").statement({typed(dc)});
    return next(file, line).wcgmSwapBuffers(file, line, dc);
}

BOOL WGLRekorder::wcgmSwapLayerBuffers(const char* file, unsigned int line, HDC dc, UINT planes)
{
    writer(file, line, "wglSwapLayerBuffers").statement({typed(dc), planes});
    return next(file, line).wcgmSwapLayerBuffers(file, line, dc, planes);
}

BOOL WGLRekorder::wcgmUseFontBitmapsA(const char*, unsigned int, HDC, DWORD, DWORD, DWORD)
{
    refuse();
}

BOOL WGLRekorder::wcgmUseFontBitmapsW(const char*, unsigned int, HDC, DWORD, DWORD, DWORD)
{
    refuse();
}

BOOL WGLRekorder::wcgmUseFontOutlinesA(const char*, unsigned int, HDC, DWORD, DWORD, DWORD, FLOAT, FLOAT, int,
                                       LPGLYPHMETRICSFLOAT)
{
    refuse();
}

BOOL WGLRekorder::wcgmUseFontOutlinesW(const char*, unsigned int, HDC, DWORD, DWORD, DWORD, FLOAT, FLOAT, int,
                                       LPGLYPHMETRICSFLOAT)
{
    refuse();
}

BOOL WGLRekorder::wcgmDescribeLayerPlane(const char*, unsigned int, HDC, int, int, UINT,
                                         LPLAYERPLANEDESCRIPTOR)
{
    refuse();
}

int WGLRekorder::wcgmSetLayerPaletteEntries(const char*, unsigned int, HDC, int, int, int, const COLORREF*)
{
    refuse();
}

int WGLRekorder::wcgmGetLayerPaletteEntries(const char*, unsigned int, HDC, int, int, int, COLORREF*)
{
    refuse();
}

BOOL WGLRekorder::wcgmRealizeLayerPalette(const char*, unsigned int, HDC, int, BOOL)
{
    refuse();
}

DWORD WGLRekorder::wcgmSwapMultipleBuffers(const char*, unsigned int, UINT, const WGLSWAP*)
{
    refuse();
}

} // namespace QOR::OGL
