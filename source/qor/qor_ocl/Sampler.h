#pragma once

#include "qor/Export.h"
#include "qor/qor_ocl/OpenCLObjectWrapper.h"

namespace QOR::OCL {

class Context;

/// How a kernel reads an image. Pass it as `kernel.setArg(index, &sampler.id(), sizeof(cl_sampler))`.
class QOR_API Sampler : public OpenCLObjectWrapper<cl_sampler> {
public:
    /// What coordinates outside the image give. The values are not OpenCL's.
    enum SamplerAddressingMode : int {
        SAMPLER_ADDRESSING_MODE_NONE,          ///< The kernel promises to stay inside.
        SAMPLER_ADDRESSING_MODE_REPEAT,        ///< The image, tiled; needs normalized coordinates.
        SAMPLER_ADDRESSING_MODE_CLAMP,         ///< The border colour.
        SAMPLER_ADDRESSING_MODE_CLAMP_TO_EDGE, ///< The nearest texel of the edge.
    };

    /// What coordinates between texels give. The values are not OpenCL's.
    enum SamplerFilterMode : int {
        SAMPLER_FILTER_MODE_NEAREST,
        SAMPLER_FILTER_MODE_LINEAR,
    };

    /// Calls clCreateSampler. Normalized coordinates run from 0 to 1 across the image, others count texels.
    /// @throws InternalException if a mode is none of its enumerators.
    Sampler(const Context& context, bool normalizedCoordinates, SamplerAddressingMode addressingMode,
            SamplerFilterMode filterMode);

    /// @name What the sampler was made with, as the runtime reports it (clGetSamplerInfo)
    /// @{
    bool usesNormalizedCoordinates() const;
    SamplerAddressingMode addressingMode() const;
    SamplerFilterMode filterMode() const;
    /// @}

    /// Not available: keep the context that the sampler was made on.
    /// @throws InternalException always.
    Context context() const;

protected:
    /// @name Conversions to the enumerators (OCL...) and to OpenCL's constants (OpenCL...)
    /// Each throws InternalException for a value that has no counterpart.
    /// @{
    static SamplerAddressingMode OCLAddressingMode(unsigned int mode);
    static unsigned int OpenCLAddressingMode(SamplerAddressingMode mode);
    static SamplerFilterMode OCLFilterMode(unsigned int mode);
    static unsigned int OpenCLFilterMode(SamplerFilterMode mode);
    /// @}
};

} // namespace QOR::OCL
