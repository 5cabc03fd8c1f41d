#pragma once

#include <string>

#include <fmt/core.h>

#include "foundation/enums/EnumExt.h"
#include "platform/core/Errors.h"

namespace Varnook {

/// The default text form of a value: its own `ToString`, an enumerator's name, "True" or "False", or what
/// "{}" formats. An empty pointer, handle or optional throws `NullReferenceError`.
template <class Value>
std::string TextForm(const Value& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (NamedEnum<Value>) {
        return EnumExt::ToString(value);
    } else if constexpr (std::same_as<Value, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_array_v<Value> || !requires { *value; }) {
        return fmt::format("{}", value);
    } else {
        if (!value) throw NullReferenceError("A missing value has no text form");
        if constexpr (std::convertible_to<Value, std::string>) {
            return value;
        } else {
            return TextForm(*value);
        }
    }
}

}  // namespace Varnook
