#pragma once

// The OpenCL headers, set up for the 1.0 and 1.1 entry points that the layer uses. A host may choose another
// CL_TARGET_OPENCL_VERSION (1.1 or later) or include the headers itself first.

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 110
#endif

#if defined(__OPENCL_CL_H) && !defined(CL_USE_DEPRECATED_OPENCL_1_0_APIS)
// <CL/cl.h> came first and left this one out.
extern "C" cl_int CL_API_CALL clSetCommandQueueProperty(cl_command_queue, cl_command_queue_properties,
                                                        cl_bool, cl_command_queue_properties*);
#elif !defined(CL_USE_DEPRECATED_OPENCL_1_0_APIS)
#define CL_USE_DEPRECATED_OPENCL_1_0_APIS
#endif

#include <CL/cl.h>
#include <CL/cl_ext.h>
#include <CL/cl_gl.h>
