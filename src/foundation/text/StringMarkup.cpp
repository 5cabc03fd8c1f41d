/*
 * Puts an opening and a closing tag round a text. The named colours go through `Coloring` and the
 * named sizes through `Resize`, so each tag's form is written once. The text goes in unchanged, so
 * calls nest: `Bold(Red("x"))` has the bold tags outside.
 */
#include "foundation/text/StringMarkup.h"

#include <fmt/core.h>

namespace Varnook::StringExt {
namespace {

constexpr int SmallSize = 9;
constexpr int MediumSize = 11;
constexpr int LargeSize = 16;

}  // namespace

std::string Coloring(std::string_view str, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, str);
}
std::string Red(std::string_view str) {
    return Coloring(str, "red");
}
std::string Green(std::string_view str) {
    return Coloring(str, "green");
}
std::string Blue(std::string_view str) {
    return Coloring(str, "blue");
}

// Any `size` is written as given, including zero or a negative one.
std::string Resize(std::string_view str, int size) {
    return fmt::format("<size={}>{}</size>", size, str);
}
std::string Small(std::string_view str) {
    return Resize(str, SmallSize);
}
std::string Medium(std::string_view str) {
    return Resize(str, MediumSize);
}
std::string Large(std::string_view str) {
    return Resize(str, LargeSize);
}

std::string Bold(std::string_view str) {
    return fmt::format("<b>{}</b>", str);
}
std::string Italic(std::string_view str) {
    return fmt::format("<i>{}</i>", str);
}

}  // namespace Varnook::StringExt
