/*
 * Maps the type held in a pair's `std::any` to a short display name, and that name to a colour.
 */
#include "framework/saves/PrefsPair.h"

std::string_view PrefsPair::SimpleTypeString() const {
    if (Type() == typeid(int)) return SimpleIntString;
    if (Type() == typeid(std::string)) return SimpleStringString;
    if (Type() == typeid(float)) return SimpleFloatString;
    if (Type() == typeid(bool)) return SimpleBoolString;
    return {};
}

// Cyan serves int and also an unsupported or empty value, since these all reach the last return.
Color PrefsPair::TypeColor() const {
    constexpr Color green{0, 1, 0}, magenta{1, 0, 1}, red{1, 0, 0}, cyan{0, 1, 1};
    const std::string_view type = SimpleTypeString();
    if (type == SimpleStringString) return green;
    if (type == SimpleFloatString) return magenta;
    if (type == SimpleBoolString) return red;
    return cyan;
}
