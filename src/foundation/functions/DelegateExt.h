#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/Errors.h"
#include "foundation/functions/MulticastDelegateExt.h"

/// Counts the subscribers of a static field by its name. A class opts in by listing its fields, private
/// ones too, in a static `StaticFields()`, which its subclasses inherit.
namespace Varnook::DelegateExt {

struct StaticField {
    template <class Field>
    StaticField(std::string_view fieldName, const Field& field)
        : name(fieldName), length([&field] { return MulticastDelegateExt::GetLengthIfNotNull(field); }) {}

    std::string_view name;
    std::function<int()> length;
};

/// Throws `ArgumentError` for a name that is not listed.
inline int GetLength(std::span<const StaticField> fields, std::string_view name) {
    for (const StaticField& field : fields) {
        if (field.name == name) return field.length();
    }
    throw ArgumentError("name is invalid parameter: " + std::string(name));
}

template <class Type>
int GetLength(std::string_view name) {
    return GetLength(Type::StaticFields(), name);
}

}  // namespace Varnook::DelegateExt
