#pragma once

#include "qor/qor_ogl/extensionator/FunctionTable.h"
#include "support/Call.h"

#include <initializer_list>

namespace QOR::Test {

/// Fills every slot of the current context's function table for a scope, since no real driver has all the
/// entry points. Each slot gets a generated function with the driver's prototype, which notes its call.
class FakeDriver {
public:
    /// What the entry points return, cut to their result types.
    Word answer = 0;
    /// The calls received, which have no source position.
    std::vector<Call> calls;

    FakeDriver();
    ~FakeDriver();

    FakeDriver(const FakeDriver&) = delete;
    FakeDriver& operator=(const FakeDriver&) = delete;

    /// What the generated functions do.
    static Word Receive(const char* name, std::initializer_list<Word> arguments);

private:
    /// The generated functions, in slot order.
    static const OGL::FunctionTable::Address sEntryPoints_[];
    static inline FakeDriver* sCurrent_ = nullptr;

    OGL::FunctionTable& table_;
    const OGL::FunctionTable realTable_;
};

} // namespace QOR::Test
