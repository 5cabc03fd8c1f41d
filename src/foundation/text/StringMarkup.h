#pragma once

#include <string>
#include <string_view>

/// Wraps a text in rich-text tags.
namespace Varnook::StringExt {

/// `color` is a colour word, or "#" and hexadecimal digits.
std::string Coloring(std::string_view str, std::string_view color);
std::string Red(std::string_view str);
std::string Green(std::string_view str);
std::string Blue(std::string_view str);

std::string Resize(std::string_view str, int size);
std::string Small(std::string_view str);
std::string Medium(std::string_view str);
std::string Large(std::string_view str);

std::string Bold(std::string_view str);
std::string Italic(std::string_view str);

}  // namespace Varnook::StringExt
