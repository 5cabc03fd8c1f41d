#include "platform/render/effects/TrailRenderer.h"

#include "platform/time/Time.h"

namespace {

/// One a frame for a second.
constexpr std::size_t UsualMarks = 64;

}  // namespace

void TrailRenderer::OnUpdate() {
    if (Time::DeltaTime() == 0) return;
    // Marks are laid a frame late: the object is drawn behind its fixed-step position, and a mark ahead
    // of it would fold the band.
    const Mark previous = std::exchange(latest, {GetTransform().Position(), Time::Now()});
    if (marks.empty()) {
        marks.reserve(UsualMarks);
        marks.push_back(latest);
    } else if (Distance(marks.back().position, previous.position) >= minVertexDistance) {
        marks.push_back(previous);
    }

    const auto firstLiving = std::ranges::upper_bound(marks, Time::Now() - time, {}, &Mark::time);
    if (firstLiving != marks.begin()) marks.erase(marks.begin(), std::prev(firstLiving));
}

void TrailRenderer::AppendPoints(const Mat4& frame, std::vector<Vec3>& worldPoints) const {
    Mark newer{frame[3], Time::Now()};
    worldPoints.push_back(newer.position);
    const double expiry = newer.time - time;
    for (auto mark = marks.rbegin(); mark != marks.rend() && newer.time > expiry; newer = *mark++) {
        const double living = mark->time < expiry ? (newer.time - expiry) / (newer.time - mark->time) : 1;
        if (&*mark == &marks.back() && living < 1) return;  // It has stood still for longer than `time`.
        worldPoints.push_back(Lerp(newer.position, mark->position, static_cast<float>(living)));
    }
}
