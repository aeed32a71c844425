/*
 * Swaps the current context's function table for recording functions and puts the saved copy back
 * at the end, so that table must outlive the fake.
 */
#include "support/FakeDriver.h"

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

namespace QOR::Test {

// realTable_ copies through table_, so table_ must stay declared first.
FakeDriver::FakeDriver()
    : table_(const_cast<OGL::FunctionTable&>(OGL::ExtensionManager::Instance()->table())), realTable_(table_)
{
    for (unsigned int slot = 0; slot < static_cast<unsigned int>(OGL::Slot::kCount); ++slot)
        table_[static_cast<OGL::Slot>(slot)] = sEntryPoints_[slot];
    sCurrent_ = this;
}

FakeDriver::~FakeDriver()
{
    table_ = realTable_;
    sCurrent_ = nullptr;
}

Word FakeDriver::Receive(const char* name, std::initializer_list<Word> arguments)
{
    sCurrent_->calls.push_back({name, arguments});
    return sCurrent_->answer;
}

} // namespace QOR::Test
