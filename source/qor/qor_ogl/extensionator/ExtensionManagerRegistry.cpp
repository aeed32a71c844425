// How an extension manager is found, created and freed.

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/SharedPtr.h"
#include "qor/qor_ogl/LibraryOGL.h"
#include "qor/qor_ogl/extensionator/Chain.h"
#include "qor/qor_ogl/ogl/Context.h"
#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"
#include "qor/qor_ogl/ogl/internal/ContextBootstrap.h"

#include <tbb/cache_aligned_allocator.h>
#include <tbb/concurrent_hash_map.h>

#include <cstdint>
#include <string>

namespace QOR::OGL {
namespace {

// Every call beyond OpenGL 1.1 looks its context up, and a lookup writes to the locks of its bucket and of
// its entry. Threads with different contexts stay out of each other's way only if those locks lie in
// different cache lines: hence a hash that scatters neighbouring handles, many buckets, and cache-aligned
// entries.
struct HandleHash {
    static std::size_t hash(HGLRC handle)
    {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle) * kGoldenRatio >> 32);
    }
    static bool equal(HGLRC left, HGLRC right) { return left == right; }
};

constexpr std::size_t kContextBuckets = 4096;

using ContextRegistry =
    tbb::concurrent_hash_map<HGLRC, ExtensionManager*, HandleHash,
                             tbb::cache_aligned_allocator<std::pair<const HGLRC, ExtensionManager*>>>;
using DeviceRegistry = tbb::concurrent_hash_map<std::string, std::shared_ptr<ExtensionManager>>;

ContextRegistry sContextRegistry(kContextBuckets);
DeviceRegistry sDeviceRegistry;

std::string keyOf(const DISPLAY_DEVICEA& device)
{
    return std::string(System::fieldText(device.DeviceID));
}

} // namespace

std::atomic<ExtensionManager*> ExtensionManager::sCachedNullExtMgrInstance_{nullptr};

ExtensionManager* ExtensionManager::Instance()
{
    return Instance(Context::CurrentContext());
}

// Flattened, as the map's lookup in a function of its own slows every table call measurably.
[[gnu::flatten]] ExtensionManager* ExtensionManager::Instance(HGLRC const& handle)
{
    ContextRegistry::const_accessor entry;
    return sContextRegistry.find(entry, handle) ? entry->second : NullExtensionManager();
}

ExtensionManager* ExtensionManager::Instance(const Context* context)
{
    return context ? Instance(context->displayDevice()) : NullExtensionManager();
}

ExtensionManager* ExtensionManager::Instance(const DISPLAY_DEVICEA& device)
{
    ExtensionManager* manager = Find(device);
    return manager ? manager : Create(device);
}

ExtensionManager* ExtensionManager::Find(const DISPLAY_DEVICEA& device)
{
    DeviceRegistry::const_accessor entry;
    return sDeviceRegistry.find(entry, keyOf(device)) ? entry->second.get() : nullptr;
}

ExtensionManager* ExtensionManager::Create(const DISPLAY_DEVICEA& device)
{
    const ScopedContextWrapper callersContext;
    internal::ContextBootstrap bootstrap(device);
    bootstrap.makeCurrent();

    const std::shared_ptr<ExtensionManager> manager(QOR_NEW_OR_THROW(ExtensionManager, &bootstrap),
                                                    QORDeleter<ExtensionManager>());

    // If another thread was quicker, its manager stays and ours is dropped.
    return sDeviceRegistry.insert({keyOf(device), manager}) ? manager.get() : Find(device);
}

ExtensionManager* ExtensionManager::NullExtensionManager()
{
    if (!Library::IsInitialized())
        QOR_THROW_MSG("OGL Library must be initialized to use Instance()");

    if (ExtensionManager* manager = sCachedNullExtMgrInstance_.load(std::memory_order_acquire))
        return manager;
    return internal::publishOnce(sCachedNullExtMgrInstance_, QOR_NEW_OR_THROW(ExtensionManager));
}

void ExtensionManager::RegisterContext(const Context& context)
{
    sContextRegistry.insert({context.renderContext(), Instance(context.displayDevice())});
}

void ExtensionManager::UnRegisterContext(const Context& context)
{
    const bool found = sContextRegistry.erase(context.renderContext());
    QOR_ASSERT_TEXT(found, "bFound");
}

void ExtensionManager::Terminate()
{
    QOR_DELETE(sCachedNullExtMgrInstance_.exchange(nullptr));
    sContextRegistry.clear();
    sDeviceRegistry.clear();

    // Clearing gives the buckets back as well.
    sContextRegistry.rehash(kContextBuckets);
}

} // namespace QOR::OGL
