/*
 * Declares the constants, handle types and function pointer types of the WGL extensions for Linux.
 * Callers put the constants into attribute lists, and WGLExtensions.cpp compares them with its own
 * table when it reads those lists. The function pointer types are what an address from
 * wglGetProcAddress() is cast to before it is called.
 */
#pragma once

// What <GL/wglext.h> declares on Windows, as far as the library uses it.

#include "qor/platform/linux/Windows.h"

// Types in the prototypes of WGL extensions that Linux does not offer.
using HGPUNV = struct HGPUNV__*;
using HPBUFFERARB = struct HPBUFFERARB__*;
using HPBUFFEREXT = struct HPBUFFEREXT__*;
using HPVIDEODEV = struct HPVIDEODEV__*;
using HVIDEOINPUTDEVICENV = struct HVIDEOINPUTDEVICENV__*;
using HVIDEOOUTPUTDEVICENV = struct HVIDEOOUTPUTDEVICENV__*;
using PGPU_DEVICE = struct GPU_DEVICE*;

// WGL_ARB_create_context
inline constexpr int WGL_CONTEXT_MAJOR_VERSION_ARB = 0x2091;
// If left out, the minor version is 0, so major version 3 alone asks for 3.0.
inline constexpr int WGL_CONTEXT_MINOR_VERSION_ARB = 0x2092;

using PFNWGLCREATECONTEXTATTRIBSARBPROC = HGLRC (*)(HDC dc, HGLRC share, const int* attributes);

// WGL_ARB_extensions_string
using PFNWGLGETEXTENSIONSSTRINGARBPROC = const char* (*)(HDC dc);

// WGL_ARB_multisample
inline constexpr int WGL_SAMPLE_BUFFERS_ARB = 0x2041;
inline constexpr int WGL_SAMPLES_ARB = 0x2042;

// WGL_ARB_pbuffer
inline constexpr int WGL_DRAW_TO_PBUFFER_ARB = 0x202D;

// WGL_ARB_pixel_format
inline constexpr int WGL_NUMBER_PIXEL_FORMATS_ARB = 0x2000;
// Every format reports TRUE, so a request for FALSE finds none.
inline constexpr int WGL_DRAW_TO_WINDOW_ARB = 0x2001;
inline constexpr int WGL_ACCELERATION_ARB = 0x2003;
inline constexpr int WGL_SUPPORT_OPENGL_ARB = 0x2010;
inline constexpr int WGL_DOUBLE_BUFFER_ARB = 0x2011;
// The answer is one of the two WGL_TYPE_ values below, depending on whether the channels are
// floating point.
inline constexpr int WGL_PIXEL_TYPE_ARB = 0x2013;
// Alpha is included here: four channels of 8 bits give 32.
inline constexpr int WGL_COLOR_BITS_ARB = 0x2014;
inline constexpr int WGL_RED_BITS_ARB = 0x2015;
inline constexpr int WGL_GREEN_BITS_ARB = 0x2017;
inline constexpr int WGL_BLUE_BITS_ARB = 0x2019;
inline constexpr int WGL_ALPHA_BITS_ARB = 0x201B;
inline constexpr int WGL_DEPTH_BITS_ARB = 0x2022;
inline constexpr int WGL_STENCIL_BITS_ARB = 0x2023;
inline constexpr int WGL_FULL_ACCELERATION_ARB = 0x2027;
inline constexpr int WGL_TYPE_RGBA_ARB = 0x202B;

using PFNWGLCHOOSEPIXELFORMATARBPROC = BOOL (*)(HDC dc, const int* intAttributes,
                                                const FLOAT* floatAttributes, UINT room, int* formats,
                                                UINT* count);

// WGL_ARB_pixel_format_float
inline constexpr int WGL_TYPE_RGBA_FLOAT_ARB = 0x21A0;
