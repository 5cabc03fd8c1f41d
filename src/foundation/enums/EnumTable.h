#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnook {

/// The names and numbers of one enumeration's enumerators, in ascending numeric order.
class EnumTable {
public:
    struct Entry {
        int number;
        std::string_view name;
    };

    /// Reads a declaration such as "Count, Range = 2, Fever", which must outlive the table.
    explicit EnumTable(std::string_view enumeratorList);

    const std::vector<Entry>& Entries() const { return entries; }
    bool Defines(int number) const { return Find(number) != nullptr; }
    /// The decimal digits of a number that names no enumerator.
    std::string NameOf(int number) const;
    std::optional<int> NumberOf(std::string_view name) const;

    /// Throws `ArgumentError`, listing the valid names.
    int RequireNumberOf(std::string_view name) const;
    /// Throws `NullReferenceError` for a number that names no enumerator.
    void RequireDefined(int number) const;
    /// One draw from the shared generator. Throws `IndexError` when there are no enumerators.
    int RandomNumber() const;

private:
    const Entry* Find(int number) const;

    std::vector<Entry> entries;
};

}  // namespace Varnook
