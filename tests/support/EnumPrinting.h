#pragma once

#include <ostream>

#include "foundation/enums/EnumExt.h"

/// A failing test names the values of the game's enumerations ("MoleBoss"), and gives the number of one that
/// names none, in place of their bytes. Every test file has it, and an enumeration of the global namespace
/// finds it there by its argument.
template <Varnook::NamedEnum Enum>
void PrintTo(const Enum& value, std::ostream* out) {
    *out << Varnook::EnumExt::ToString(value);
}
