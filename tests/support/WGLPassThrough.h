/*
 * Records the WGL calls that come down the interceptor chain and lets a test make chosen ones
 * fail. Each override passes its name, the same operation as a member pointer and its own
 * arguments to pass(). There admit() logs the call and asks fails about it, and the result is
 * either a zero value or whatever the next interceptor returns. Tests set fails before the calls
 * they want to steer and read calls, names() or count() afterwards.
 */
#pragma once

#include "qor/qor_ogl/extensionator/wgl/WGLInterceptorDecorator.h"
#include "support/Call.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace QOR::Test {

/// A WGL decorator that is on the chain for as long as it lives. It logs each call and hands it on, unless
/// told to make it fail. For one thread at a time.
class WGLPassThrough : public OGL::WGLInterceptorDecorator {
public:
    // Within the class this hides the Call that Sweep uses. pass() fills it by position, so the
    // order of the fields matters. The strings are copies and stay valid after the caller's
    // pointers are gone, but file must not be null.
    struct Call {
        std::string name; ///< The operation without "wcgm", as in "MakeCurrent".
        std::string file;
        unsigned int line;
        std::vector<Word> arguments;
    };

    /// Every call so far, the failed ones included.
    std::vector<Call> calls;

    /// A call for which this answers true is not handed on and gives FALSE, 0 or null.
    std::function<bool(const Call&)> fails;

    // Instance() is dereferenced, so an interceptor must already be in place.
    WGLPassThrough() { Instance()->addInterceptor(this); }
    ~WGLPassThrough() override
    {
        // Pops only while this object is the one Instance() returns, since otherwise the pop would
        // be aimed at another interceptor.
        if (Instance() == this)
            popInterceptor();
    }
    // The chain is given this object's address, so a copy would be a decorator that was never
    // added to it.
    WGLPassThrough(const WGLPassThrough&) = delete;
    WGLPassThrough& operator=(const WGLPassThrough&) = delete;

    /// Makes one call fail: the next of that name, after letting `skip` of them through.
    void failOnce(const std::string& name, int skip = 0)
    {
        // Replaces any earlier fails. The && leaves skip alone for other names, and mutable keeps
        // it between calls. With skip = 2, the matching calls see 2, 1 and 0, so the third fails;
        // the next sees -1 and goes through.
        fails = [name, skip](const Call& call) mutable { return call.name == name && skip-- == 0; };
    }

    std::vector<std::string> names() const
    {
        // Sized beforehand because transform writes over existing elements and doesn't append.
        std::vector<std::string> result(calls.size());
        std::transform(calls.begin(), calls.end(), result.begin(),
                       [](const Call& call) { return call.name; });
        return result;
    }

    int count(const std::string& name) const
    {
        // Compares the whole name, so the A and W forms of an operation are counted apart. Failed
        // calls count too.
        const auto isNamed = [&](const Call& call) { return call.name == name; };
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), isNamed));
    }

    BOOL wcgmCopyContext(const char* file, unsigned int line, HGLRC source, HGLRC destination,
                         UINT mask) override
    {
        return pass("CopyContext", &WGLInterceptor::wcgmCopyContext, file, line, source, destination, mask);
    }

    HGLRC wcgmCreateContext(const char* file, unsigned int line, HDC dc) override
    {
        return pass("CreateContext", &WGLInterceptor::wcgmCreateContext, file, line, dc);
    }

    HGLRC wcgmCreateLayerContext(const char* file, unsigned int line, HDC dc, int layerPlane) override
    {
        return pass("CreateLayerContext", &WGLInterceptor::wcgmCreateLayerContext, file, line, dc,
                    layerPlane);
    }

    BOOL wcgmDeleteContext(const char* file, unsigned int line, HGLRC context) override
    {
        return pass("DeleteContext", &WGLInterceptor::wcgmDeleteContext, file, line, context);
    }

    // With nothing after file and line, the logged arguments are empty.
    HGLRC wcgmGetCurrentContext(const char* file, unsigned int line) override
    {
        return pass("GetCurrentContext", &WGLInterceptor::wcgmGetCurrentContext, file, line);
    }

    HDC wcgmGetCurrentDC(const char* file, unsigned int line) override
    {
        return pass("GetCurrentDC", &WGLInterceptor::wcgmGetCurrentDC, file, line);
    }

    // A staged failure gives null, the same answer WGL gives for a function it can't find.
    PROC wcgmGetProcAddress(const char* file, unsigned int line, const char* name) override
    {
        return pass("GetProcAddress", &WGLInterceptor::wcgmGetProcAddress, file, line, name);
    }

    // When this is made to fail, the interceptors below never hear of it, so they don't change the
    // current context.
    BOOL wcgmMakeCurrent(const char* file, unsigned int line, HDC dc, HGLRC context) override
    {
        return pass("MakeCurrent", &WGLInterceptor::wcgmMakeCurrent, file, line, dc, context);
    }

    BOOL wcgmShareLists(const char* file, unsigned int line, HGLRC source, HGLRC destination) override
    {
        return pass("ShareLists", &WGLInterceptor::wcgmShareLists, file, line, source, destination);
    }

    BOOL wcgmUseFontBitmapsA(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                             DWORD listBase) override
    {
        return pass("UseFontBitmapsA", &WGLInterceptor::wcgmUseFontBitmapsA, file, line, dc, first, count,
                    listBase);
    }

    BOOL wcgmUseFontBitmapsW(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                             DWORD listBase) override
    {
        return pass("UseFontBitmapsW", &WGLInterceptor::wcgmUseFontBitmapsW, file, line, dc, first, count,
                    listBase);
    }

    BOOL wcgmSwapBuffers(const char* file, unsigned int line, HDC dc) override
    {
        return pass("SwapBuffers", &WGLInterceptor::wcgmSwapBuffers, file, line, dc);
    }

    // Eight values are logged, from dc at arguments[0] to metrics at arguments[7].
    BOOL wcgmUseFontOutlinesA(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                              DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                              LPGLYPHMETRICSFLOAT metrics) override
    {
        return pass("UseFontOutlinesA", &WGLInterceptor::wcgmUseFontOutlinesA, file, line, dc, first, count,
                    listBase, deviation, extrusion, format, metrics);
    }

    BOOL wcgmUseFontOutlinesW(const char* file, unsigned int line, HDC dc, DWORD first, DWORD count,
                              DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                              LPGLYPHMETRICSFLOAT metrics) override
    {
        return pass("UseFontOutlinesW", &WGLInterceptor::wcgmUseFontOutlinesW, file, line, dc, first, count,
                    listBase, deviation, extrusion, format, metrics);
    }

    // If the call is made to fail, nothing below is asked to fill the descriptor, so it keeps what
    // the caller had in it.
    BOOL wcgmDescribeLayerPlane(const char* file, unsigned int line, HDC dc, int pixelFormat, int layerPlane,
                                UINT size, LPLAYERPLANEDESCRIPTOR descriptor) override
    {
        return pass("DescribeLayerPlane", &WGLInterceptor::wcgmDescribeLayerPlane, file, line, dc,
                    pixelFormat, layerPlane, size, descriptor);
    }

    int wcgmSetLayerPaletteEntries(const char* file, unsigned int line, HDC dc, int layerPlane, int start,
                                   int count, const COLORREF* entries) override
    {
        return pass("SetLayerPaletteEntries", &WGLInterceptor::wcgmSetLayerPaletteEntries, file, line, dc,
                    layerPlane, start, count, entries);
    }

    // A staged failure returns 0 and leaves entries as the caller passed it.
    int wcgmGetLayerPaletteEntries(const char* file, unsigned int line, HDC dc, int layerPlane, int start,
                                   int count, COLORREF* entries) override
    {
        return pass("GetLayerPaletteEntries", &WGLInterceptor::wcgmGetLayerPaletteEntries, file, line, dc,
                    layerPlane, start, count, entries);
    }

    BOOL wcgmRealizeLayerPalette(const char* file, unsigned int line, HDC dc, int layerPlane,
                                 BOOL realize) override
    {
        return pass("RealizeLayerPalette", &WGLInterceptor::wcgmRealizeLayerPalette, file, line, dc,
                    layerPlane, realize);
    }

    BOOL wcgmSwapLayerBuffers(const char* file, unsigned int line, HDC dc, UINT planes) override
    {
        return pass("SwapLayerBuffers", &WGLInterceptor::wcgmSwapLayerBuffers, file, line, dc, planes);
    }

    DWORD wcgmSwapMultipleBuffers(const char* file, unsigned int line, UINT count,
                                  const WGLSWAP* swaps) override
    {
        return pass("SwapMultipleBuffers", &WGLInterceptor::wcgmSwapMultipleBuffers, file, line, count,
                    swaps);
    }

protected:
    /// Logs the call; false if it is to fail.
    bool admit(const Call& call)
    {
        // Logged before fails is asked, so a failed call is in the log as well, and fails can
        // already find it in calls.
        calls.push_back(call);
        // An empty std::function throws when called, hence the test of fails first.
        return !fails || !fails(call);
    }

private:
    // Arguments is deduced both from the operation's signature and from the values passed, and the
    // two must agree exactly. An override that passes an int where the operation takes a UINT
    // doesn't compile.
    template <class Result, class... Arguments>
    Result pass(const char* name,
                Result (WGLInterceptor::*operation)(const char*, unsigned int, Arguments...),
                const char* file, unsigned int line, Arguments... arguments)
    {
        // One Word is logged for each argument, in the order of the signature; file and line have
        // fields of their own.
        if (!admit({name, file, line, {toWord(arguments)...}}))
            return Result{};
        // The member pointer still dispatches virtually, so this runs the override of the next
        // interceptor and not the one that called pass().
        return (interceptor()->*operation)(file, line, arguments...);
    }
};

} // namespace QOR::Test
