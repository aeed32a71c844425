#pragma once

#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

namespace QOR::OGL {

/// The terminal of the WGL chain: makes the system call and returns its result.
///
/// Unlike the OpenGL terminal it checks nothing and never throws: a failure comes back as the system
/// function's FALSE or null, with the thread's last error untouched.
class QOR_API WGLErrorChecker : public WGLInterceptor {
public:
    WGLErrorChecker() = default;

    BOOL wcgmCopyContext(const char* file, unsigned int line, HGLRC source, HGLRC destination,
                         UINT mask) override;
    HGLRC wcgmCreateContext(const char* file, unsigned int line, HDC dc) override;
    HGLRC wcgmCreateLayerContext(const char* file, unsigned int line, HDC dc, int layerPlane) override;
    BOOL wcgmDeleteContext(const char* file, unsigned int line, HGLRC context) override;
    HGLRC wcgmGetCurrentContext(const char* file, unsigned int line) override;
    HDC wcgmGetCurrentDC(const char* file, unsigned int line) override;
    PROC wcgmGetProcAddress(const char* file, unsigned int line, const char* name) override;
    BOOL wcgmMakeCurrent(const char* file, unsigned int line, HDC dc, HGLRC context) override;
    BOOL wcgmShareLists(const char* file, unsigned int line, HGLRC source, HGLRC destination) override;
    BOOL wcgmUseFontBitmapsA(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                             DWORD listBase) override;
    BOOL wcgmUseFontBitmapsW(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                             DWORD listBase) override;
    BOOL wcgmSwapBuffers(const char* file, unsigned int line, HDC dc) override;
    BOOL wcgmUseFontOutlinesA(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                              DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                              LPGLYPHMETRICSFLOAT metrics) override;
    BOOL wcgmUseFontOutlinesW(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                              DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                              LPGLYPHMETRICSFLOAT metrics) override;
    BOOL wcgmDescribeLayerPlane(const char* file, unsigned int line, HDC dc, int pixelFormat, int layerPlane,
                                UINT size, LPLAYERPLANEDESCRIPTOR descriptor) override;
    int wcgmSetLayerPaletteEntries(const char* file, unsigned int line, HDC dc, int layerPlane, int start,
                                   int count, const COLORREF* entries) override;
    int wcgmGetLayerPaletteEntries(const char* file, unsigned int line, HDC dc, int layerPlane, int start,
                                   int count, COLORREF* entries) override;
    BOOL wcgmRealizeLayerPalette(const char* file, unsigned int line, HDC dc, int layerPlane,
                                 BOOL realize) override;
    BOOL wcgmSwapLayerBuffers(const char* file, unsigned int line, HDC dc, UINT planes) override;
    DWORD wcgmSwapMultipleBuffers(const char* file, unsigned int line, UINT count,
                                  const WGLSWAP* swaps) override;

    virtual ~WGLErrorChecker();
};

} // namespace QOR::OGL
