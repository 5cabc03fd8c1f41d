#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A running digest of the game's state. Two runs that ever differed give different digests.
class StateHash {
public:
    /// Takes in the progress, the shared generator and every object's name, activity and position.
    void AddPresentState();
    std::string Text() const;

private:
    void AddBytes(std::string_view bytes);
    template <class Plain>
    void Add(const Plain& value) {
        AddBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }

    std::uint64_t digest = 0xCBF29CE484222325;  ///< FNV-1a.
};
