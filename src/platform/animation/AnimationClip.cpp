/*
 * Turns keys and sine waves into functions from a share of the clip to a value, and gathers them
 * as tracks. Each motion call appends through `Add`, so calls on one bone form layers and do not
 * replace each other. `Mirror` wraps the functions of tracks that already exist, so it must follow
 * the calls it is to copy. Events are kept in a separate list, sorted by time.
 */
#include "platform/animation/AnimationClip.h"

namespace {

using Curve = std::function<Vec3(float)>;

// Each curve maps 0 to 0 and 1 to 1, so keys are met exactly. A share of 0.25 becomes 0.15625 with
// Smooth, 0.0625 with Accelerate and 0.4375 with Decelerate.
float Eased(KeyEase ease, float share) {
    switch (ease) {
        case KeyEase::Smooth:
            return share * share * (3 - 2 * share);
        case KeyEase::Accelerate:
            return share * share;
        case KeyEase::Decelerate:
            return share * (2 - share);
        case KeyEase::Linear:
            break;
    }
    return share;
}

Curve Through(AnimationClip::Keys keys) {
    if (keys.empty()) throw std::invalid_argument("An animation track needs at least one key");
    return [keys = std::move(keys)](float share) {
        // Finds the first key strictly after `share`, which requires keys sorted by time. With
        // keys at 0, 0.5 and 1, a share of 0.25 lies halfway from the first to the second. Two
        // keys at the same time make a jump, and the later one holds from that moment. The
        // interval used below is never empty, so the division in it is sound.
        const auto next = std::ranges::upper_bound(keys, share, {}, &Keyframe::at);
        if (next == keys.begin()) return next->value;
        const Keyframe& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.at, next->at, share)));
    };
}

// The delay is subtracted after scaling by `cycles`, so it counts in cycles. With one cycle and a
// delay of 0.25, the wave crosses the middle at share 0.25 and peaks at 0.5. A looping clip joins
// up without a jump only if `cycles` is whole.
Curve Wave(Vec3 middle, Vec3 amplitude, float cycles, float delay) {
    return [=](float share) { return middle + amplitude * std::sin(2 * Pi * (share * cycles - delay)); };
}

// A reflection in X reverses turns about Y and Z but not about X: degrees {10, 20, 30} become {10,
// -20, -30}. Scales and blend shape weights stay as they are.
Vec3 MirrorSigns(AnimationClip::Channel channel) {
    if (channel == AnimationClip::Channel::Position) return {-1, 1, 1};
    return channel == AnimationClip::Channel::Rotation ? Vec3(1, -1, -1) : Vec3(1);
}

}  // namespace

AnimationClip& AnimationClip::Add(Track track) {
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Move(std::string bone, Keys offsets) {
    return Add({std::move(bone), Channel::Position, Through(std::move(offsets))});
}

AnimationClip& AnimationClip::Rotate(std::string bone, Keys degrees) {
    return Add({std::move(bone), Channel::Rotation, Through(std::move(degrees))});
}

AnimationClip& AnimationClip::Scale(std::string bone, Keys factors) {
    return Add({std::move(bone), Channel::Scale, Through(std::move(factors))});
}

AnimationClip& AnimationClip::BlendShape(std::string object, int index, const std::vector<Vec2>& weights) {
    Keys keys;
    // The weight fills all three components so that it can use the same vector curve; the animator
    // reads only `x`.
    for (const Vec2& key : weights) keys.push_back({key.x, Vec3(key.y)});
    return Add({std::move(object), Channel::BlendShape, Through(std::move(keys)), index});
}

AnimationClip& AnimationClip::Move(std::string bone, Vec3 offset) {
    return Move(std::move(bone), Keys{{0, offset}});
}

AnimationClip& AnimationClip::Rotate(std::string bone, Vec3 degrees) {
    return Rotate(std::move(bone), Keys{{0, degrees}});
}

AnimationClip& AnimationClip::Swing(std::string bone, Vec3 degrees, float cycles, float delay) {
    return Add({std::move(bone), Channel::Rotation, Wave({}, degrees, cycles, delay)});
}

AnimationClip& AnimationClip::Sway(std::string bone, Vec3 offset, float cycles, float delay) {
    return Add({std::move(bone), Channel::Position, Wave({}, offset, cycles, delay)});
}

// Swings around 1 because scales multiply: a growth of 0.1 runs from 0.9 to 1.1.
AnimationClip& AnimationClip::Pulse(std::string bone, Vec3 growth, float cycles, float delay) {
    return Add({std::move(bone), Channel::Scale, Wave(Vec3(1), growth, cycles, delay)});
}

// The absolute value folds the wave upward, so each half wave is one hop. Two hops without delay
// peak at shares 0.25 and 0.75 and touch the rest position at 0, 0.5 and 1.
AnimationClip& AnimationClip::Hop(std::string bone, float height, float hops, float delay) {
    return Add({std::move(bone), Channel::Position, [=](float share) {
                    return Axis::Up * height * std::abs(std::sin(Pi * (share * hops - delay)));
                }});
}

// The default easing would slow the turn at both ends of the clip, which shows at each pass of a
// loop.
AnimationClip& AnimationClip::Spin(std::string bone, Vec3 degrees) {
    return Rotate(std::move(bone), Keys{{0, {}}, {1, degrees, KeyEase::Linear}});
}

AnimationClip& AnimationClip::Mirror(const std::string& bone, const std::string& twin, float delay) {
    // Goes over a copy, because `Add` grows `tracks` during the loop and would invalidate its
    // iterators.
    for (Track track : std::vector(tracks)) {
        if (track.bone != bone) continue;
        track.bone = twin;
        track.valueAt = [original = track.valueAt, signs = MirrorSigns(track.channel), delay,
                         wraps = loops](float share) {
            // With a delay of 0.5, share 0.2 of a loop reads the original at 0.7. In a clip that
            // plays once it reads -0.3, where a keyed track holds its first value.
            return signs * original(share - delay + (wraps && share < delay ? 1 : 0));
        };
        Add(std::move(track));
    }
    return *this;
}

AnimationClip& AnimationClip::Event(float at, std::string name) {
    at = Clamp01(at);
    // Inserting after events of equal time keeps those in the order they were added.
    events.insert(std::ranges::upper_bound(events, at, {}, &NamedEvent::at), {at, std::move(name)});
    return *this;
}
