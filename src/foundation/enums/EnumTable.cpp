/*
 * Turns the text of an enumerator list into a table of numbers and names, and answers lookups in
 * both directions. The constructor cuts the text at commas and equals signs, numbers the entries
 * and sorts them; the lookups then search that vector from its front. The names are views into the
 * caller's text, so building the table copies no characters.
 */
#include "foundation/enums/EnumTable.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "foundation/Errors.h"
#include "platform/core/Random.h"

namespace Varnook {
namespace {

/// Takes the text before the first `separator` off the front of `rest`, without surrounding blanks.
std::string_view TakeUpTo(std::string_view& rest, char separator) {
    std::string_view piece = rest.substr(0, rest.find(separator));
    // The extra 1 drops the separator itself. Without a separator the piece is the whole text, and
    // the minimum keeps the removal within its length.
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    while (piece.starts_with(' ')) piece.remove_prefix(1);
    while (piece.ends_with(' ')) piece.remove_suffix(1);
    return piece;
}

int ReadNumber(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // `from_chars` stops quietly at the first character it cannot use, so "0x10" would read as 0
    // without the check on `end`.
    if (error != std::errc() || end != digits.end())
        throw FormatError(fmt::format("The enumerator value \"{}\" is not a decimal number", digits));
    return number;
}

}  // namespace

EnumTable::EnumTable(std::string_view enumeratorList) {
    int previous = -1;
    while (!enumeratorList.empty()) {
        std::string_view declaration = TakeUpTo(enumeratorList, ',');
        const std::string_view name = TakeUpTo(declaration, '=');
        // An enumerator without a value follows its predecessor: "Count, Range = 2, Fever" gives
        // 0, 2 and 3. No comma is left here, so the inner call merely trims blanks.
        previous = declaration.empty() ? previous + 1 : ReadNumber(TakeUpTo(declaration, ','));
        entries.push_back({previous, name});
    }
    // Stability keeps enumerators that share a number in declared order, so `Find` returns the one
    // declared first.
    std::ranges::stable_sort(entries, {}, &Entry::number);
}

std::string EnumTable::NameOf(int number) const {
    const Entry* entry = Find(number);
    return entry ? std::string(entry->name) : std::to_string(number);
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) return std::nullopt;
    return found->number;
}

int EnumTable::RequireNumberOf(std::string_view name) const {
    if (const auto number = NumberOf(name)) return *number;
    std::string message = fmt::format("\"{}\" is not one of:", name);
    for (const Entry& entry : entries) message += fmt::format(" {}", entry.name);
    throw ArgumentError(message);
}

void EnumTable::RequireDefined(int number) const {
    if (!Defines(number)) throw NullReferenceError(fmt::format("No enumerator has the value {}", number));
}

int EnumTable::RandomNumber() const {
    if (entries.empty()) throw IndexError("The enumeration has no values");
    return entries[Random::Range(0, static_cast<int>(entries.size()))].number;
}

const EnumTable::Entry* EnumTable::Find(int number) const {
    const auto found = std::ranges::find(entries, number, &Entry::number);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace Varnook
