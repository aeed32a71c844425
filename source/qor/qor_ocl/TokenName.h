#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/OpenCL.h"

/// The name of an OpenCL 1.1 enumerant, such as "CL_DEVICE_NAME", or "Unknown Token". Never null.
///
/// Where several enumerants share a value, one name stands for all. For error codes see
/// QOR::OCL::ExceptionOCL::errorToCString().
extern "C" QOR_API const char* TokenName(cl_uint value);
