#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// The components of one kind that are switched on, in the order they were.
template <class Part>
class Roster {
public:
    struct Entry {
        Part* part;
        std::uint32_t serial;  ///< Rises down the list. A part that is switched on again gets a new one.
    };

    void Add(Part& part) { entries.push_back({&part, ++lastSerial}); }
    void Remove(const Part& part) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.part == &part; });
    }

    /// Null when that part has since been switched off.
    Part* Find(std::uint32_t serial) const {
        const auto found = std::ranges::lower_bound(entries, serial, {}, &Entry::serial);
        return found != entries.end() && found->serial == serial ? found->part : nullptr;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::uint32_t lastSerial = 0;
};
