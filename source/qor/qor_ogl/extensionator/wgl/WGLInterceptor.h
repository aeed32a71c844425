#pragma once

#include "qor/Export.h"
#include "qor/platform/Platform.h"
#include "qor/qor_ogl/extensionator/CallAt.h"

#include <atomic>

/// Makes a WGL call through the chain, at the calling statement's source position:
/// `QOR_WGL_CALL(MakeCurrent, dc, context)` stands for wglMakeCurrent(dc, context).
#define QOR_WGL_CALL(name, ...)                                                                              \
    ::QOR::OGL::internal::callAt(__FILE__, __LINE__, &::QOR::OGL::WGLInterceptor::wcgm##name)(__VA_ARGS__)

namespace QOR::OGL {

class WGLInterceptorDecorator;

/// One link of the process-wide chain that the library's WGL calls travel through.
///
/// The operation wcgmX stands for the system function wglX (wcgmSwapBuffers for GDI's SwapBuffers): it takes
/// the caller's source position, then the function's arguments, and returns the function's result. The
/// bottom of the chain is a WGLErrorChecker; a host derives from WGLInterceptorDecorator to stand above it.
///
/// Calls may come from any thread. Pushing, popping and Destroy() must overlap neither calls nor each other.
class QOR_API WGLInterceptor {
public:
    /// The head of the chain; the first call creates the terminal.
    /// @throws std::bad_alloc if the terminal cannot be allocated.
    static WGLInterceptor* Instance()
    {
        WGLInterceptor* head = sInterceptor_.load(std::memory_order_acquire);
        return head ? head : CreateTerminal();
    }

    /// Frees the terminal and leaves the chain empty; does nothing to an empty chain.
    /// @throws InternalException if a decorator is still pushed.
    static void Destroy();

    /// Makes the decorator the head of the chain, whichever interceptor this is called on.
    ///
    /// The caller keeps owning the decorator, which must not be in the chain already.
    /// @throws InternalException if the decorator is null.
    void addInterceptor(WGLInterceptorDecorator* decorator);

    /// Takes the topmost decorator off the chain and returns it; null if there is none.
    WGLInterceptorDecorator* popInterceptor();

    /// @name The system functions
    /// @{
    virtual BOOL wcgmCopyContext(const char* file, unsigned int line, HGLRC source, HGLRC destination,
                                 UINT mask) = 0;
    virtual HGLRC wcgmCreateContext(const char* file, unsigned int line, HDC dc) = 0;
    virtual HGLRC wcgmCreateLayerContext(const char* file, unsigned int line, HDC dc, int layerPlane) = 0;
    virtual BOOL wcgmDeleteContext(const char* file, unsigned int line, HGLRC context) = 0;
    virtual HGLRC wcgmGetCurrentContext(const char* file, unsigned int line) = 0;
    virtual HDC wcgmGetCurrentDC(const char* file, unsigned int line) = 0;
    virtual PROC wcgmGetProcAddress(const char* file, unsigned int line, const char* name) = 0;
    virtual BOOL wcgmMakeCurrent(const char* file, unsigned int line, HDC dc, HGLRC context) = 0;
    virtual BOOL wcgmShareLists(const char* file, unsigned int line, HGLRC source, HGLRC destination) = 0;
    virtual BOOL wcgmUseFontBitmapsA(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                                     DWORD listBase) = 0;
    virtual BOOL wcgmUseFontBitmapsW(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                                     DWORD listBase) = 0;
    virtual BOOL wcgmSwapBuffers(const char* file, unsigned int line, HDC dc) = 0;
    virtual BOOL wcgmUseFontOutlinesA(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                                      DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                                      LPGLYPHMETRICSFLOAT metrics) = 0;
    virtual BOOL wcgmUseFontOutlinesW(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                                      DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                                      LPGLYPHMETRICSFLOAT metrics) = 0;
    virtual BOOL wcgmDescribeLayerPlane(const char* file, unsigned int line, HDC dc, int pixelFormat,
                                        int layerPlane, UINT size, LPLAYERPLANEDESCRIPTOR descriptor) = 0;
    virtual int wcgmSetLayerPaletteEntries(const char* file, unsigned int line, HDC dc, int layerPlane,
                                           int start, int count, const COLORREF* entries) = 0;
    virtual int wcgmGetLayerPaletteEntries(const char* file, unsigned int line, HDC dc, int layerPlane,
                                           int start, int count, COLORREF* entries) = 0;
    virtual BOOL wcgmRealizeLayerPalette(const char* file, unsigned int line, HDC dc, int layerPlane,
                                         BOOL realize) = 0;
    virtual BOOL wcgmSwapLayerBuffers(const char* file, unsigned int line, HDC dc, UINT planes) = 0;
    virtual DWORD wcgmSwapMultipleBuffers(const char* file, unsigned int line, UINT count,
                                          const WGLSWAP* swaps) = 0;
    /// @}

protected:
    WGLInterceptor() = default;
    ~WGLInterceptor() = default;

private:
    static WGLInterceptor* CreateTerminal();

    static std::atomic<WGLInterceptor*> sInterceptor_;
};

} // namespace QOR::OGL
