#pragma once

#include "qor/Export.h"

#include <array>
#include <cstddef>

namespace QOR::OGL {

/// The places of the function table, one for each entry point beyond OpenGL 1.1: kGetStringi for
/// glGetStringi. They stand in the order of the interceptor's operations.
enum class Slot : unsigned int {
#include "qor/qor_ogl/extensionator/FunctionTableSlots.inc"

    /// The number of slots.
    kCount
};

/// The addresses of one display device's entry points beyond OpenGL 1.1. A slot is null until it is loaded,
/// and also if the driver lacks its entry point.
class QOR_API FunctionTable {
public:
    /// An entry point whose type is put aside; cast it back before calling it.
    using Address = void (*)();

    /// The name under which a slot's entry point is looked up, such as "glGetStringi".
    /// @throws InternalException if `slot` is no slot.
    static const char* Name(Slot slot);

    /// The content of a slot, which must be below Slot::kCount.
    Address operator[](Slot slot) const { return slots_[static_cast<std::size_t>(slot)]; }
    Address& operator[](Slot slot) { return slots_[static_cast<std::size_t>(slot)]; }

    /// A slot's content as a pointer of the entry point's own type, such as PFNGLGETSTRINGIPROC.
    template <class Function>
    Function get(Slot slot) const
    {
        return reinterpret_cast<Function>((*this)[slot]);
    }

private:
    std::array<Address, static_cast<std::size_t>(Slot::kCount)> slots_{};
};

} // namespace QOR::OGL
