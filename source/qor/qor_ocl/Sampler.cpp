/*
 * Creates samplers and reads their settings back from the runtime. Modes pass through two tables
 * that translate between this layer's enumerators and OpenCL's constants, in one direction when a
 * sampler is made and in the other when it is queried. A mode with no counterpart throws instead
 * of falling back to a default.
 */
#include "qor/qor_ocl/Sampler.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/ContextOCL.h"
#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/internal/ConstantTable.h"
#include "qor/qor_ocl/internal/Create.h"

namespace QOR::OCL {
namespace {

// Listed in the order of SamplerAddressingMode, since the index is the enumerator:
// CL_ADDRESS_CLAMP at index 2 is SAMPLER_ADDRESSING_MODE_CLAMP. OpenCL numbers these modes in
// another order, so arithmetic could not replace the table.
constexpr cl_addressing_mode kAddressingModes[] = {CL_ADDRESS_NONE, CL_ADDRESS_REPEAT, CL_ADDRESS_CLAMP,
                                                   CL_ADDRESS_CLAMP_TO_EDGE};
constexpr cl_filter_mode kFilterModes[] = {CL_FILTER_NEAREST, CL_FILTER_LINEAR};

template <typename T>
T valueOrThrow(const std::optional<T>& value, const char* message)
{
    if (!value)
        QOR_THROW_MSG(message);
    return *value;
}

cl_uint samplerInfo(cl_sampler sampler, cl_sampler_info query)
{
    // One cl_uint serves all three queries, as cl_bool, cl_addressing_mode and cl_filter_mode are
    // all that type.
    cl_uint value = 0;
    QOR_OCL_CHECK(internal::runtime().clGetSamplerInfo(sampler, query, sizeof(value), &value, nullptr));
    return value;
}

} // namespace

Sampler::Sampler(const Context& context, bool normalizedCoordinates, SamplerAddressingMode addressingMode,
                 SamplerFilterMode filterMode)
{
    // Converted before the runtime is called, so a bad mode throws while there is no handle to
    // release.
    const cl_filter_mode filter = OpenCLFilterMode(filterMode);
    const cl_addressing_mode addressing = OpenCLAddressingMode(addressingMode);
    QOR_OCL_CREATE(handle_, clCreateSampler, context.id(), normalizedCoordinates, addressing, filter);
}

bool Sampler::usesNormalizedCoordinates() const
{
    return samplerInfo(id(), CL_SAMPLER_NORMALIZED_COORDS) != CL_FALSE;
}

Sampler::SamplerAddressingMode Sampler::addressingMode() const
{
    return OCLAddressingMode(samplerInfo(id(), CL_SAMPLER_ADDRESSING_MODE));
}

Sampler::SamplerFilterMode Sampler::filterMode() const
{
    return OCLFilterMode(samplerInfo(id(), CL_SAMPLER_FILTER_MODE));
}

Context Sampler::context() const
{
    QOR_THROW_MSG("Not implemented.");
}

Sampler::SamplerAddressingMode Sampler::OCLAddressingMode(unsigned int mode)
{
    return valueOrThrow(internal::enumeratorOf<SamplerAddressingMode>(kAddressingModes, mode),
                        "Unknown OpenCL addressing mode.");
}

unsigned int Sampler::OpenCLAddressingMode(SamplerAddressingMode mode)
{
    return valueOrThrow(internal::constantOf(kAddressingModes, mode), "Unknown OCL addressing mode.");
}

Sampler::SamplerFilterMode Sampler::OCLFilterMode(unsigned int mode)
{
    return valueOrThrow(internal::enumeratorOf<SamplerFilterMode>(kFilterModes, mode),
                        "Unknown OpenCL filter mode.");
}

unsigned int Sampler::OpenCLFilterMode(SamplerFilterMode mode)
{
    return valueOrThrow(internal::constantOf(kFilterModes, mode), "Unknown OCL filter mode.");
}

} // namespace QOR::OCL
