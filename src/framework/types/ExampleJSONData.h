#pragma once

#include <string>

namespace Varnook {

/// The smallest record that the record-file helpers can store and find again.
struct ExampleJSONData {
    std::string itemName;

    /// 1 for the same record, otherwise 0.
    int CompareTo(const ExampleJSONData& other) const { return itemName == other.itemName ? 1 : 0; }
};

}  // namespace Varnook
