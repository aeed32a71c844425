#pragma once

#include "qor/Export.h"
#include "qor/core/exceptions/Assert.h"
#include "qor/platform/Platform.h"
#include "qor/qor_ocl/FunctionTable.h"

#include <string>
#include <vector>

namespace QOR::OCL {
namespace Enum {

/// The OpenCL versions and extensions that the layer knows. Each is also a group of entry points.
enum Extension : int {
    EXTENSION_CL_VERSION_1_0,
    EXTENSION_CL_VERSION_1_1,
    EXTENSION_CL_AMD_DEVICE_ATTRIBUTE_QUERY,
    EXTENSION_CL_AMD_FP64,
    EXTENSION_CL_AMD_MEDIA_OPS,
    EXTENSION_CL_EXT_DEVICE_FISSION,
    EXTENSION_CL_EXT_MIGRATE_MEMOBJECT,
    EXTENSION_CL_KHR_FP16,
    EXTENSION_CL_KHR_FP64,
    EXTENSION_CL_KHR_GL_EVENT,
    EXTENSION_CL_KHR_GL_SHARING,
    EXTENSION_CL_KHR_ICD,
    EXTENSION_CL_NV_DEVICE_ATTRIBUTE_QUERY,
    EXTENSION_UNKNOWN = 16,
};

} // namespace Enum

/// Holds the entry points of the loaded runtime. The one manager exists while the Library is initialized.
///
/// The OpenCL 1.0 group, which includes OpenGL sharing, is always complete. The 1.1 group is loaded if the
/// first platform reports 1.1 or later, and an extension's group when the host calls initializeCL().
/// No operation takes a lock.
class QOR_API ExtensionManager {
public:
    ~ExtensionManager();

    ExtensionManager(const ExtensionManager&) = delete;
    ExtensionManager& operator=(const ExtensionManager&) = delete;

    /// The manager, or null while the layer is not initialized.
    static ExtensionManager* instance() { return extMgrInstance_; }

    /// Deletes the manager, if there is one. Library::terminate() does this for the host.
    static void destroy();

    /// The entry points, for calls that the layer's classes do not offer. Valid until Library::terminate().
    const FunctionTable& table() const
    {
        QOR_ASSERT_TEXT(table_ != nullptr, "table_ != 0");
        return *table_;
    }

    /// Looks a group's entry points up among the runtime's exports, and stores those that it finds.
    ///
    /// True if all were found, and so for an extension without entry points; whether a device has the
    /// extension is for Device::isSupported() to say. False for an unknown identifier.
    bool initializeCL(Enum::Extension extension);

    /// @name initializeCL() for one group each
    /// @{
    bool init_CL_VERSION_1_0();
    bool init_CL_VERSION_1_1();
    bool init_cl_amd_device_attribute_query() { return true; }
    bool init_cl_amd_fp64() { return true; }
    bool init_cl_amd_media_ops() { return true; }
    bool init_cl_ext_device_fission();
    bool init_cl_ext_migrate_memobject();
    bool init_cl_khr_fp16() { return true; }
    bool init_cl_khr_fp64() { return true; }
    bool init_cl_khr_gl_event();
    bool init_cl_khr_gl_sharing();
    bool init_cl_khr_icd();
    bool init_cl_nv_device_attribute_query() { return true; }
    /// @}

    /// @name Counterparts of the loaders, which change nothing
    /// A loaded group stays in the table until the layer is terminated: its entries are valid for that long,
    /// and live objects call them. A host need never call these. Each result says whether the group is known.
    /// @{
    bool zeroSymbolsForExtensionCL(Enum::Extension extension);
    void zeroAllSymbolsCL() {}
    bool zero_CL_VERSION_1_0() { return true; }
    bool zero_CL_VERSION_1_1() { return true; }
    bool zero_cl_amd_device_attribute_query() { return true; }
    bool zero_cl_amd_fp64() { return true; }
    bool zero_cl_amd_media_ops() { return true; }
    bool zero_cl_ext_device_fission() { return true; }
    bool zero_cl_ext_migrate_memobject() { return true; }
    bool zero_cl_khr_fp16() { return true; }
    bool zero_cl_khr_fp64() { return true; }
    bool zero_cl_khr_gl_event() { return true; }
    bool zero_cl_khr_gl_sharing() { return true; }
    bool zero_cl_khr_icd() { return true; }
    bool zero_cl_nv_device_attribute_query() { return true; }
    /// @}

    /// The identifier with exactly this name ("cl_khr_fp64", "CL_VERSION_1_1"), or EXTENSION_UNKNOWN.
    Enum::Extension nameToExtensionEnum(const std::string& name) const;

    /// The same for a C string.
    /// @throws InternalException if `name` is null.
    Enum::Extension nameToExtensionEnum(const char* name) const;

    /// The name of an identifier; empty for an unknown one.
    static std::string extensionEnumToString(Enum::Extension extension);

    /// What instance() returns.
    static ExtensionManager* extMgrInstance_;

private:
    friend class Library;

    /// Makes the one manager. If this throws, the caller cleans up with destroy().
    static ExtensionManager* create(HINSTANCE library);

    explicit ExtensionManager(HINSTANCE library);

    HMODULE library_;
    FunctionTable* table_;
};

/// Appends the words of `text`, which blanks and tabs separate, to `tokens`.
QOR_API void tokenizeExtensionString(const std::string& text, std::vector<std::string>& tokens);

namespace internal {

[[noreturn]] QOR_API void throwNotInitialized();

/// The table through which the layer makes a call. Fetch it for each call: it dies with the manager.
/// @throws InternalException if the layer is not initialized.
inline const FunctionTable& runtime()
{
    const ExtensionManager* manager = ExtensionManager::instance();
    if (!manager)
        throwNotInitialized();
    return manager->table();
}

} // namespace internal
} // namespace QOR::OCL
