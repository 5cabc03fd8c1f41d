#pragma once

#include <vector>

struct PrefsPair;

/// A source for a viewer of stored values.
class IPrefsProvider {
public:
    virtual ~IPrefsProvider() = default;
    virtual std::vector<PrefsPair> StoredPrefs() const = 0;
    virtual std::vector<PrefsPair> EditorPrefs() const = 0;
};
