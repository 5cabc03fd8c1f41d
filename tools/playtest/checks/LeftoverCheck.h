#pragma once

#include <set>
#include <string>

/// Notes what waves leave behind: objects that appeared during a wave, and outlast the whole of the next.
class LeftoverCheck {
public:
    void OnSceneLoaded();
    void OnWin();

    const std::set<std::string>& Names() const { return names; }

private:
    // Object identifiers, which only rise.
    int newestAtLoad = 0;
    int newestAtLastWin = 0;

    std::set<std::string> names;
};
