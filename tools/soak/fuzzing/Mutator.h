#pragma once

#include <span>
#include <string>

#include "platform/core/Random.h"
#include "platform/storage/Json.h"

/// Damages texts and JSON values, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(int seed) : chance(seed) {}

    /// Cut short, emptied, deeply nested, or with bytes changed or repeated: it will seldom parse.
    std::string Mangle(std::string text);
    /// With about `changes` values made absurd, of the wrong type, repeated or left out: it still parses.
    Json Distort(const Json& document, int changes);

    /// Dash-separated tokens, good and bad, as level orders and number lists have them.
    std::string LevelOrder();
    std::string NumberList();
    std::string RichText();

    /// From 0 up to but not including `count`.
    int Below(std::size_t count) { return chance.Range(0, static_cast<int>(count)); }

private:
    Json DistortEach(const Json& value, float likelihood);
    template <class Items>
    void DropOrRepeat(Items& items, float likelihood);
    Json Replace(const Json& leaf);
    std::string Join(std::span<const char* const> pieces, int count, std::string_view separator);

    RandomGenerator chance;
};
