#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/math/Math.h"

/// Something worth a throw, as it was last seen.
struct Target {
    Vec3 position;
    Vec3 velocity;
    float worth = 1;
    bool stopsSpear = false;
};

/// The field as a person sees it: a moment late, and with speeds judged from two glances.
class FieldSight {
public:
    /// Once after every frame of a running wave.
    void Watch();
    void Forget() { glances.clear(); }

    /// Where they would be by now, had they kept going.
    std::vector<Target> Targets() const;

private:
    struct Glance {
        double time;
        std::map<int, Target> targets;  ///< By object.
    };

    std::deque<Glance> glances;  ///< Oldest first.
};
