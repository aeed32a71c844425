#include "qor/core/utility/SpinMutex.h"

#include <tbb/spin_mutex.h>

#include <new>

namespace QOR {
namespace {

static_assert(sizeof(tbb::spin_mutex) <= sizeof(SpinMutex) && alignof(tbb::spin_mutex) <= alignof(SpinMutex),
              "TBB's spin lock no longer fits into SpinMutex");

tbb::spin_mutex& held(unsigned char* storage)
{
    return *std::launder(reinterpret_cast<tbb::spin_mutex*>(storage));
}

} // namespace

SpinMutex::SpinMutex() noexcept
{
    new (storage_) tbb::spin_mutex;
}

SpinMutex::~SpinMutex()
{
    held(storage_).~spin_mutex();
}

void SpinMutex::lock() noexcept
{
    held(storage_).lock();
}

void SpinMutex::unlock() noexcept
{
    held(storage_).unlock();
}

} // namespace QOR
