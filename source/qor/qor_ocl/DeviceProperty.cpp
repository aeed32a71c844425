/*
 * Maps each known device property to the name of the C++ type that its value has, so that Device
 * can refuse a query for the wrong type before it reaches the runtime. The pairs are written down
 * as a list, which fillDevicePropertyTable() spreads over a table indexed by the property's
 * distance from the first one. GetPropertyTypeName() then finds a name by index, without a search.
 * The fill has to come before the first lookup, because until then the table holds empty names.
 */
#include "qor/qor_ocl/DeviceProperty.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ocl/OCLLibrary.h"
#include "qor/qor_ocl/Range.h"

#include <array>
#include <cstddef>

namespace QOR::OCL {
namespace {

using namespace Enum;

// Pairs a property with its type name. The default values matter: they are what a slot of the
// table holds when no entry of the list has filled it.
struct DevicePropertyEntry {
    DeviceProperty property{};
    std::string typeName;
};

// The order of the entries is free, since each is stored by its property. Names are compared as
// text and typedefs of one type share a name: cl_bool is a cl_uint, so getInfo<cl_uint>() is also
// accepted for IMAGE_SUPPORT. An entry tagged char* can be read through getStringInfo() but is
// refused by getInfo().
const DevicePropertyEntry gDevicePropertyList[] = {
    {DEVICE_PROPERTY_TYPE, GetTypeName<cl_device_type>()},
    {DEVICE_PROPERTY_VENDOR_ID, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_COMPUTE_UNITS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_WORK_ITEM_DIMENSIONS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_WORK_GROUP_SIZE, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_MAX_WORK_ITEM_SIZES, GetTypeName<Range<3>>()},
    {DEVICE_PROPERTY_PREFERRED_VECTOR_WIDTH_CHAR, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_PREFERRED_VECTOR_WIDTH_SHORT, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_PREFERRED_VECTOR_WIDTH_INT, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_PREFERRED_VECTOR_WIDTH_LONG, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_PREFERRED_VECTOR_WIDTH_FLOAT, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_PREFERRED_VECTOR_WIDTH_DOUBLE, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_CLOCK_FREQUENCY, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_ADDRESS_BITS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_READ_IMAGE_ARGS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_WRITE_IMAGE_ARGS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MAX_MEM_ALLOC_SIZE, GetTypeName<cl_ulong>()},
    {DEVICE_PROPERTY_IMAGE2D_MAX_WIDTH, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_IMAGE2D_MAX_HEIGHT, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_IMAGE3D_MAX_WIDTH, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_IMAGE3D_MAX_HEIGHT, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_IMAGE3D_MAX_DEPTH, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_IMAGE_SUPPORT, GetTypeName<cl_bool>()},
    {DEVICE_PROPERTY_MAX_PARAMETER_SIZE, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_MAX_SAMPLERS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MEM_BASE_ADDR_ALIGN, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_MIN_DATA_TYPE_ALIGN_SIZE, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_SINGLE_FP_CONFIG, GetTypeName<cl_device_fp_config>()},
    {DEVICE_PROPERTY_GLOBAL_MEM_CACHE_TYPE, GetTypeName<cl_device_mem_cache_type>()},
    {DEVICE_PROPERTY_GLOBAL_MEM_CACHELINE_SIZE, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_GLOBAL_MEM_CACHE_SIZE, GetTypeName<cl_ulong>()},
    {DEVICE_PROPERTY_GLOBAL_MEM_SIZE, GetTypeName<cl_ulong>()},
    {DEVICE_PROPERTY_MAX_CONSTANT_BUFFER_SIZE, GetTypeName<cl_ulong>()},
    {DEVICE_PROPERTY_MAX_CONSTANT_ARGS, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_LOCAL_MEM_TYPE, GetTypeName<cl_device_local_mem_type>()},
    {DEVICE_PROPERTY_LOCAL_MEM_SIZE, GetTypeName<cl_ulong>()},
    {DEVICE_PROPERTY_ERROR_CORRECTION_SUPPORT, GetTypeName<cl_bool>()},
    {DEVICE_PROPERTY_PROFILING_TIMER_RESOLUTION, GetTypeName<std::size_t>()},
    {DEVICE_PROPERTY_ENDIAN_LITTLE, GetTypeName<cl_bool>()},
    {DEVICE_PROPERTY_AVAILABLE, GetTypeName<cl_bool>()},
    {DEVICE_PROPERTY_COMPILER_AVAILABLE, GetTypeName<cl_bool>()},
    {DEVICE_PROPERTY_EXECUTION_CAPABILITIES, GetTypeName<cl_device_exec_capabilities>()},
    {DEVICE_PROPERTY_QUEUE_PROPERTIES, GetTypeName<cl_command_queue_properties>()},
    {DEVICE_PROPERTY_NAME, GetTypeName<char*>()},
    {DEVICE_PROPERTY_VENDOR, GetTypeName<char*>()},
    {DEVICE_PROPERTY_DRIVER_VERSION, GetTypeName<char*>()},
    {DEVICE_PROPERTY_PROFILE, GetTypeName<char*>()},
    {DEVICE_PROPERTY_VERSION, GetTypeName<char*>()},
    {DEVICE_PROPERTY_EXTENSIONS, GetTypeName<char*>()},
    {DEVICE_PROPERTY_PLATFORM, GetTypeName<cl_platform_id>()},
    {DEVICE_PROPERTY_HOST_UNIFIED_MEMORY, GetTypeName<cl_bool>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_CHAR, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_SHORT, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_INT, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_LONG, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_FLOAT, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_DOUBLE, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_NATIVE_VECTOR_WIDTH_HALF, GetTypeName<cl_uint>()},
    {DEVICE_PROPERTY_OPENCL_C_VERSION, GetTypeName<char*>()},
};

// One slot for each code from the first property to the last, both included. The properties are
// passed to clGetDeviceInfo unchanged, so with OpenCL's codes this is 0x103D - 0x1000 + 1 = 62. A
// property added beyond OPENCL_C_VERSION needs a new upper end here, or the assertion in
// fillDevicePropertyTable() fails.
constexpr std::size_t kTableSize = DEVICE_PROPERTY_OPENCL_C_VERSION - DEVICE_PROPERTY_TYPE + 1;

// Shared by all devices, written by fillDevicePropertyTable() and read by GetPropertyTypeName(),
// with no lock around either.
std::array<DevicePropertyEntry, kTableSize> gDevicePropertyTable;

/// A property below the first wraps round to an index beyond the table.
std::size_t indexOf(DeviceProperty property)
{
    // DEVICE_PROPERTY_TYPE gives 0 and DEVICE_PROPERTY_OPENCL_C_VERSION gives kTableSize - 1.
    return static_cast<std::size_t>(property) - DEVICE_PROPERTY_TYPE;
}

} // namespace

const std::string& Enum::GetPropertyTypeName(DeviceProperty property)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNoType;
    const std::size_t index = indexOf(property);
    // The single comparison rejects codes on both sides of the table, since indexOf() turns those
    // below it into huge numbers. A code within the range but absent from the list also yields an
    // empty name, from its untouched slot.
    return index < kTableSize ? gDevicePropertyTable[index].typeName : kNoType;
}

void internal::fillDevicePropertyTable()
{
    // Once the library counts as initialized the table is left alone, so the fill must be called
    // before that state is reached.
    if (Library::isInitialized())
        return;

    for (const DevicePropertyEntry& entry : gDevicePropertyList) {
        const std::size_t index = indexOf(entry.property);
        // Checked before the store, which would otherwise write past the end of the table. If it
        // fails, the entries already copied stay in place.
        QOR_ASSERT_TEXT(index < kTableSize, "property_index < table_size");
        gDevicePropertyTable[index] = entry;
    }
}

} // namespace QOR::OCL
