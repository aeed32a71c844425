#include "qor/qor_ogl/extensionator/FunctionTable.h"

#include "qor/core/exceptions/Assert.h"

namespace QOR::OGL {
namespace {

constexpr const char* kNames[] = {
#include "qor/qor_ogl/extensionator/EntryPointNames.inc"
};

} // namespace

const char* FunctionTable::Name(Slot slot)
{
    QOR_ASSERT(slot < Slot::kCount);
    return kNames[static_cast<std::size_t>(slot)];
}

} // namespace QOR::OGL
