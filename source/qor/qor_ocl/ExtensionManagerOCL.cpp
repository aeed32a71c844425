/*
 * Finds the runtime's entry points in the loaded library and keeps them in a function table
 * through which the layer makes its calls. The constructor loads the 1.0 group, create() then uses
 * those entries to read the platform versions and decides about the 1.1 group, and initializeCL()
 * loads other groups on request. One array, kGroups, ties each identifier to its name and its
 * loader, and serves the conversions between names and identifiers too. The single manager is
 * shared through a static pointer, which create() sets and destroy() clears.
 */
#include "qor/qor_ocl/ExtensionManagerOCL.h"

#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ocl/internal/Queries.h"
#include "qor/qor_ocl/internal/Resolve.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

namespace QOR::OCL {
namespace {

// Has no field for the identifier, because an entry's position in kGroups is the identifier's
// value. Inserting or moving one means changing Enum::Extension alike.
struct Group {
    std::string_view name;
    bool (ExtensionManager::*load)();
};

/// In the order of Enum::Extension.
constexpr Group kGroups[] = {
    {"CL_VERSION_1_0", &ExtensionManager::init_CL_VERSION_1_0},
    {"CL_VERSION_1_1", &ExtensionManager::init_CL_VERSION_1_1},
    {"cl_amd_device_attribute_query", &ExtensionManager::init_cl_amd_device_attribute_query},
    {"cl_amd_fp64", &ExtensionManager::init_cl_amd_fp64},
    {"cl_amd_media_ops", &ExtensionManager::init_cl_amd_media_ops},
    {"cl_ext_device_fission", &ExtensionManager::init_cl_ext_device_fission},
    {"cl_ext_migrate_memobject", &ExtensionManager::init_cl_ext_migrate_memobject},
    {"cl_khr_fp16", &ExtensionManager::init_cl_khr_fp16},
    {"cl_khr_fp64", &ExtensionManager::init_cl_khr_fp64},
    {"cl_khr_gl_event", &ExtensionManager::init_cl_khr_gl_event},
    {"cl_khr_gl_sharing", &ExtensionManager::init_cl_khr_gl_sharing},
    {"cl_khr_icd", &ExtensionManager::init_cl_khr_icd},
    {"cl_nv_device_attribute_query", &ExtensionManager::init_cl_nv_device_attribute_query},
};

/// Null for an unknown identifier.
const Group* groupOf(Enum::Extension extension)
{
    const auto index = static_cast<std::size_t>(extension);
    // There are 13 groups, so EXTENSION_UNKNOWN, 16, falls outside, and a negative value does too
    // after the cast to an unsigned type.
    return index < std::size(kGroups) ? &kGroups[index] : nullptr;
}

/// Major and minor number.
using Version = std::pair<std::uint64_t, std::uint64_t>;

/// Reads "OpenCL 1.2 ...". A number that cannot be read is 0.
Version parsePlatformVersion(const std::string& text)
{
    constexpr std::string_view kPrefix = "OpenCL ";
    constexpr std::size_t kNumberLength = std::string_view("1.2").size();

    Version version;
    if (text.size() > kPrefix.size()) {
        // For "OpenCL 1.2 ..." this takes the three characters after the seven of the prefix,
        // "1.2". Reading a number stops at the dot, which ignore() then skips. A text no longer
        // than the prefix leaves the version at 0.0.
        std::istringstream number(text.substr(kPrefix.size(), kNumberLength));
        number >> version.first;
        number.ignore();
        number >> version.second;
    }
    return version;
}

std::vector<Version> readPlatformVersions()
{
    // Failures here are reported by the assertion, not as an ExceptionOCL.
    const auto check = [](cl_int error) { QOR_ASSERT(CL_SUCCESS == error); };

    cl_uint count = 0;
    check(internal::runtime().clGetPlatformIDs(0, nullptr, &count));
    std::vector<cl_platform_id> platforms(count);
    check(internal::runtime().clGetPlatformIDs(count, platforms.data(), &count));
    // The second call may report another count than the first. With room for 2, a count of 1 drops
    // the unused slot, while a count of 3 keeps the size at 2; growing would add null handles.
    platforms.resize(std::min<std::size_t>(platforms.size(), count));

    std::vector<Version> versions;
    versions.reserve(platforms.size());
    for (cl_platform_id platform : platforms) {
        versions.push_back(parsePlatformVersion(internal::queryText([&](auto... value) {
            check(internal::runtime().clGetPlatformInfo(platform, CL_PLATFORM_VERSION, value...));
        })));
    }
    return versions;
}

// The elements of the list are evaluated before the call, so each lookup has been made by the time
// the results are searched.
bool allFound(std::initializer_list<bool> found)
{
    return std::find(found.begin(), found.end(), false) == found.end();
}

} // namespace

ExtensionManager* ExtensionManager::extMgrInstance_ = nullptr;

ExtensionManager* ExtensionManager::create(HINSTANCE library)
{
    QOR_ASSERT(library);
    QOR_ASSERT_TEXT(extMgrInstance_ == nullptr, "extMgrInstance_ == 0");

    // The pointer must be set before the versions are read, because runtime() reaches the table
    // through instance(). If the constructor throws, the pointer stays null; if a later step
    // throws, it stays set for destroy() to clean up.
    extMgrInstance_ = QOR_NEW(ExtensionManager, library);
    QOR_ASSERT(extMgrInstance_);

    const std::vector<Version> platformVersions = readPlatformVersions();
    QOR_ASSERT_TEXT(!platformVersions.empty(), "platformVersions.size() > 0");
    // Pairs compare the major number first: 1.0 is too low, while 1.1 and 2.0 pass. The loader's
    // result is not used, so a missing 1.1 function does not make create() fail.
    if (platformVersions.front() >= Version(1, 1))
        extMgrInstance_->init_CL_VERSION_1_1();
    return extMgrInstance_;
}

void ExtensionManager::destroy()
{
    QOR_DELETE(extMgrInstance_);
    // From here on runtime() throws instead of using a dead manager, and create() may run again.
    extMgrInstance_ = nullptr;
}

ExtensionManager::ExtensionManager(HINSTANCE library) : library_(library), table_(QOR_NEW(FunctionTable))
{
    QOR_ASSERT_TEXT(table_ != nullptr, "table_ != 0");

    // The destructor does not run for an object whose constructor throws, so this guard frees the
    // table if a 1.0 function is missing. Once it is dismissed, the destructor has that duty.
    ScopeExit freeTable([this] { QOR_DELETE(table_); });
    const bool isInitialized = init_CL_VERSION_1_0();
    QOR_ASSERT(isInitialized);
    freeTable.dismiss();
}

ExtensionManager::~ExtensionManager()
{
    QOR_DELETE(table_);
    table_ = nullptr;
}

bool ExtensionManager::initializeCL(Enum::Extension extension)
{
    const Group* group = groupOf(extension);
    // An unknown identifier has no group and yields false without a call.
    return group && (this->*group->load)();
}

// A list element, so that every name of a group is looked up, also after one that is missing.
#define QOR_OCL_RESOLVE(name) internal::resolve(library_, #name, table_->name),

// The function list applies QOR_OCL_RESOLVE to each of its names, giving one bool per function,
// and resolve() receives the matching slot of the table. The other loaders with entry points work
// the same way. This one must succeed, or the constructor fails.
bool ExtensionManager::init_CL_VERSION_1_0()
{
    return allFound({QOR_OCL_VERSION_1_0_FUNCTIONS(QOR_OCL_RESOLVE)});
}

bool ExtensionManager::init_CL_VERSION_1_1()
{
    return allFound({QOR_OCL_VERSION_1_1_FUNCTIONS(QOR_OCL_RESOLVE)});
}

bool ExtensionManager::init_cl_ext_device_fission()
{
    return allFound({QOR_OCL_DEVICE_FISSION_FUNCTIONS(QOR_OCL_RESOLVE)});
}

bool ExtensionManager::init_cl_ext_migrate_memobject()
{
    return allFound({QOR_OCL_MIGRATE_MEMOBJECT_FUNCTIONS(QOR_OCL_RESOLVE)});
}

bool ExtensionManager::init_cl_khr_gl_event()
{
    return allFound({QOR_OCL_GL_EVENT_FUNCTIONS(QOR_OCL_RESOLVE)});
}

bool ExtensionManager::init_cl_khr_gl_sharing()
{
    return allFound({QOR_OCL_GL_SHARING_FUNCTIONS(QOR_OCL_RESOLVE)});
}

bool ExtensionManager::init_cl_khr_icd()
{
    return allFound({QOR_OCL_ICD_FUNCTIONS(QOR_OCL_RESOLVE)});
}

#undef QOR_OCL_RESOLVE

bool ExtensionManager::zeroSymbolsForExtensionCL(Enum::Extension extension)
{
    return groupOf(extension) != nullptr;
}

Enum::Extension ExtensionManager::nameToExtensionEnum(const std::string& name) const
{
    for (const Group& group : kGroups) {
        // The loop variable has to be a reference: its distance from the start of the array is the
        // identifier. "cl_khr_fp64" is at index 8, which is EXTENSION_CL_KHR_FP64.
        if (group.name == name)
            return static_cast<Enum::Extension>(&group - kGroups);
    }
    return Enum::EXTENSION_UNKNOWN;
}

Enum::Extension ExtensionManager::nameToExtensionEnum(const char* name) const
{
    // Has to come before the conversion, as a std::string must not be built from null.
    QOR_ASSERT(name);
    return nameToExtensionEnum(std::string(name));
}

std::string ExtensionManager::extensionEnumToString(Enum::Extension extension)
{
    const Group* group = groupOf(extension);
    return group ? std::string(group->name) : std::string();
}

void tokenizeExtensionString(const std::string& text, std::vector<std::string>& tokens)
{
    constexpr const char* kDelimiters = " \t";

    std::size_t start = text.find_first_not_of(kDelimiters);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(kDelimiters, start);
        // For two names with two blanks between them, "cl_khr_fp64  cl_khr_icd", start is 0 and
        // end 11, and the next word starts at 13, so no empty token arises. After the last word
        // end is npos: substr cuts the length to what is left, and the next search returns npos,
        // which ends the loop.
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kDelimiters, end);
    }
}

void internal::throwNotInitialized()
{
    QOR_THROW_MSG("The OpenCL library is not initialized.");
}

} // namespace QOR::OCL
