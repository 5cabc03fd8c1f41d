/*
 * Holds a key with a value of any type, and describes that type at run time by a short name and a
 * colour.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/math/Color.h"

/// One row of a viewer of stored values.
struct PrefsPair {
    static constexpr std::string_view IntString = "System.Int32";
    static constexpr std::string_view FloatString = "System.Single";
    static constexpr std::string_view StringString = "System.String";
    static constexpr std::string_view BoolString = "System.Boolean";
    static constexpr std::string_view SimpleIntString = "int";
    static constexpr std::string_view SimpleFloatString = "float";
    static constexpr std::string_view SimpleStringString = "string";
    static constexpr std::string_view SimpleBoolString = "bool";

    // An empty `Value` reports `typeid(void)`, which gives an empty simple name.
    const std::type_info& Type() const { return Value.type(); }
    /// Empty for any type but the four.
    std::string_view SimpleTypeString() const;
    Color TypeColor() const;

    std::string Key;
    // Text must be stored as `std::string`: a bare literal would be held as `const char*` and get
    // no name.
    std::any Value;
};
