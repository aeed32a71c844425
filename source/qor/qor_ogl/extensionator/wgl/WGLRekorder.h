#pragma once

#include "qor/qor_ogl/extensionator/wgl/WGLInterceptorDecorator.h"

#include <iosfwd>

namespace QOR::OGL {

namespace internal {
class StatementWriter;
} // namespace internal

/// Writes each WGL call as C++ source that repeats it, then hands the call on unchanged. It shares its
/// streams with an OpenGLRekorder, and the same rules hold for them. Handles are written as they are here;
/// docs/recording.md tells how a replay translates them.
///
/// wcgmGetProcAddress() is not handed on: it is written as unsupported and answered by the system.
///
/// An operation throws InternalException:
/// - without writing or handing on, if it cannot be recorded: the four font operations,
///   wcgmDescribeLayerPlane(), the three palette operations and wcgmSwapMultipleBuffers();
/// - after writing its text, if there is no next interceptor to hand it to.
class QOR_API WGLRekorder : public WGLInterceptorDecorator {
public:
    /// A recorder without streams, whose every operation throws InternalException.
    WGLRekorder();

    /// Writes the line `addCurrentAppDC(applicationDC);`. The streams and `next` are not owned.
    /// @param binary the recording's data stream, for which no WGL call has anything.
    /// @param applicationDC the device context that is current as the recording begins; may be null.
    /// @param emitComments whether each replayed call is followed by its caller's file and line.
    WGLRekorder(std::ostream& text, std::ostream& binary, HDC applicationDC, WGLInterceptor* next,
                bool emitComments);
    ~WGLRekorder() override;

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

private:
    internal::StatementWriter writer(const char* file, unsigned int line, const char* function);

    std::ostream* outputStream_ = nullptr;
    std::ostream* binaryOutputStream_ = nullptr;
    bool emitComments_ = false;
};

} // namespace QOR::OGL
