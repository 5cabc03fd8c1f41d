#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

/// How a key is reached from the one before it.
enum class KeyEase { Smooth, Linear, Accelerate, Decelerate };

struct Keyframe {
    float at;  ///< A share of the clip, 0..1.
    Vec3 value;
    KeyEase ease = KeyEase::Smooth;
};

/// Keyframed motion of named bones. A bone is the first object of that name at or below the animator;
/// the empty name is the animator's own object.
///
/// Times are shares of the clip. Values are relative to the pose the bone was built in, and tracks on
/// one bone add up (scales multiply), so a clip is authored in layers:
///
///     AnimationClip::Loop(0.6f).Swing("LegL", {35, 0, 0}).Mirror("LegL", "LegR", 0.5f)
///         .Rotate("Chest", {10, 0, 0}).Hop("Hips", 0.05f, 2).Event(0.5f, "Step");
class AnimationClip {
public:
    enum class Channel { Position, Rotation, Scale, BlendShape };

    struct Track {
        std::string bone;
        Channel channel;
        std::function<Vec3(float share)> valueAt;
        int blendShape = 0;
    };
    struct NamedEvent {
        float at;
        std::string name;
    };
    /// In order of time. The first and last values hold outside them.
    using Keys = std::vector<Keyframe>;

    static AnimationClip Loop(float seconds) { return {seconds, true}; }
    /// Holds its last pose.
    static AnimationClip Once(float seconds) { return {seconds, false}; }

    AnimationClip& Move(std::string bone, Keys offsets);
    /// In Euler degrees, which may run past 360. About +X a bone's top tips toward +Z, so a hanging
    /// limb swings back; about +Z its top tips toward −X.
    AnimationClip& Rotate(std::string bone, Keys degrees);
    AnimationClip& Scale(std::string bone, Keys factors);
    /// Drives the skinned renderer on `object`. Each key is {share, weight}, the weight in 0..100.
    AnimationClip& BlendShape(std::string object, int index, const std::vector<Vec2>& weights);

    // Held for the whole clip.
    AnimationClip& Move(std::string bone, Vec3 offset);
    AnimationClip& Rotate(std::string bone, Vec3 degrees);

    // Sine waves, `cycles` to a clip, that start `delay` (a share of one cycle) late.
    AnimationClip& Swing(std::string bone, Vec3 degrees, float cycles = 1, float delay = 0);
    AnimationClip& Sway(std::string bone, Vec3 offset, float cycles = 1, float delay = 0);
    AnimationClip& Pulse(std::string bone, Vec3 growth, float cycles = 1, float delay = 0);
    /// Arcs up from the rest position and back, `hops` times.
    AnimationClip& Hop(std::string bone, float height, float hops = 1, float delay = 0);
    /// Turns at a steady rate through `degrees`.
    AnimationClip& Spin(std::string bone, Vec3 degrees);

    /// Gives `twin` the tracks that `bone` has so far, mirrored in X and `delay` (a share of the clip) late.
    AnimationClip& Mirror(const std::string& bone, const std::string& twin, float delay = 0);

    AnimationClip& Event(float at, std::string name);

    float Seconds() const { return seconds; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<NamedEvent>& Events() const { return events; }

private:
    AnimationClip(float length, bool looping) : seconds(length), loops(looping) {}

    AnimationClip& Add(Track track);

    float seconds;
    bool loops;
    std::vector<Track> tracks;
    std::vector<NamedEvent> events;
};
