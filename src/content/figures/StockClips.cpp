/*
 * Builds each clip as one chain of tracks on the bones of `Humanoid::Design`. Key times are shares
 * of the clip, angles are degrees, and moves come from the body's measurements, so that a clip
 * fits figures of different sizes. Where both sides do the same, the right limb is written out and
 * a `Mirror` after it hands it to the left. Head and limbs hang on "Body" and inherit its turns,
 * so some of their angles take back what the body does.
 */
#include "content/figures/StockClips.h"

AnimationClip StockClips::Idle(const Humanoid& body) {
    return AnimationClip::Loop(1.8f)
        .Pulse("Body", {-0.015f, 0.03f, -0.015f})
        .Sway("Body", {0, 0.008f * body.Height(), 0})
        .Swing("Head", {3, 0, 0}, 1, 0.15f)
        .Swing("ArmR", {0, 0, 6}, 1, 0.1f)
        .Mirror("ArmR", "ArmL");
}

AnimationClip StockClips::Walk(const Humanoid& body, const Gait& gait) {
    // Arm and leg of one side swing opposite ways, and the left side is half a loop apart from the
    // right. The hop runs twice a loop, once for each step. The head undoes the lean and 8 degrees
    // more: −12 for a lean of 4, −24 for the 16 of `Run`.
    return AnimationClip::Loop(gait.seconds)
        .Swing("LegR", {gait.stride, 0, 0})
        .Mirror("LegR", "LegL", 0.5f)
        .Swing("ArmR", {-gait.armSwing, -gait.armSwing / 3, 0})
        .Mirror("ArmR", "ArmL", 0.5f)
        .Hop("Body", gait.bounce * body.Height(), 2)
        .Rotate("Body", {gait.lean, 0, 0})
        .Swing("Body", {0, 0, gait.waddle}, 1, 0.15f)
        .Swing("Body", {0, -7, 0})
        .Pulse("Body", {-0.025f, 0.04f, -0.025f}, 2, 0.15f)
        // The chin stays up, so that the face shows from above.
        .Rotate("Head", {-gait.lean - 8, 0, 0})
        .Swing("Head", {0, 6, -gait.waddle * 0.6f}, 1, 0.05f)
        .Swing("Head", {3, 0, 0}, 2, 0.4f);
}

AnimationClip StockClips::Run(const Humanoid& body) {
    return Walk(body,
                {.seconds = 0.38f, .stride = 62, .armSwing = 60, .lean = 16, .waddle = 3, .bounce = 0.08f});
}

AnimationClip StockClips::Attack(const Humanoid& body, std::string event, float seconds) {
    // At 0.75 s the arm is up after 0.36 s and lands after 0.525 s. The event shares `Blow` with
    // the keys, so it stays on the hit at any length. Each track starts and ends on an empty key,
    // which is the rest pose.
    constexpr float Raised = 0.48f;
    constexpr float Blow = 0.7f;
    constexpr KeyEase Hard = KeyEase::Accelerate;
    const float size = body.Height();
    return AnimationClip::Once(seconds)
        .Rotate("ArmR", {{0, {}}, {Raised, {-85, 0, 45}}, {Blow, {45, -55, 0}, Hard}, {1, {}}})
        .Rotate("ArmL", {{0, {}}, {Raised, {-50, 0, -20}}, {Blow, {45, 0, 0}, Hard}, {1, {}}})
        .Rotate("Body", {{0, {}}, {Raised, {-20, 25, 0}}, {Blow, {32, -20, 0}, Hard}, {1, {}}})
        .Move("Body", {{0, {}},
                       {0.2f, Vec3(0, -0.04f, -0.04f) * size},
                       {Raised, Vec3(0, 0.2f, -0.04f) * size, KeyEase::Decelerate},
                       {Blow, Vec3(0, 0, 0.22f) * size, Hard},
                       {1, {}}})
        .Rotate("LegL", {{0, {}}, {Raised, {-30, 0, 0}}, {Blow, {-55, 0, 0}}, {1, {}}})
        .Rotate("LegR", {{0, {}}, {Raised, {35, 0, 0}}, {Blow, {10, 0, 0}}, {1, {}}})
        .Rotate("Head", {{0, {}}, {Raised, {0, -18, 0}}, {Blow, {-22, 15, 0}}, {1, {}}})
        .Event(Blow, std::move(event));
}

AnimationClip StockClips::Kick(const Humanoid& body, std::string event, float seconds) {
    // The left leg undoes the body's tilt, so that the figure keeps standing on it: 16 − 16 = 0
    // when drawn, −24 + 28 = 4 at the blow.
    constexpr float Drawn = 0.42f;
    constexpr float Blow = 0.65f;
    constexpr KeyEase Hard = KeyEase::Accelerate;
    const float size = body.Height();
    return AnimationClip::Once(seconds)
        .Rotate("LegR", {{0, {}}, {Drawn, {60, 0, 0}}, {Blow, {-80, 0, 0}, Hard}, {1, {}}})
        .Rotate("LegL", {{0, {}}, {Drawn, {-16, 0, 0}}, {Blow, {28, 0, 0}, Hard}, {1, {}}})
        .Rotate("Body", {{0, {}}, {Drawn, {16, 12, 0}}, {Blow, {-24, -12, 0}, Hard}, {1, {}}})
        .Move("Body",
              {{0, {}}, {Drawn, {0, 0, -0.06f * size}}, {Blow, Vec3(0, 0.04f, 0.16f) * size, Hard}, {1, {}}})
        .Rotate("ArmR", {{0, {}}, {Drawn, {-40, 0, 15}}, {Blow, {35, 0, 45}}, {1, {}}})
        .Mirror("ArmR", "ArmL")
        .Event(Blow, std::move(event));
}

AnimationClip StockClips::Burn(const Humanoid& body) {
    constexpr float Spent = 0.6f;
    constexpr float Down = 0.82f;
    constexpr int Beats = 10;
    // To and fro until it is spent.
    const auto thrash = [](Vec3 one, Vec3 other) {
        AnimationClip::Keys keys;
        // Ten keys, 0.06 of the clip or 0.12 s apart; even beats take `other`. The mirrored limbs
        // are shifted by one such beat, so left and right thrash in turn.
        for (int beat = 0; beat < Beats; ++beat)
            keys.push_back({Spent * beat / Beats, beat % 2 ? one : other});
        // Ends on zero, where the falling track starts, so that one takes over from the other
        // without a jump.
        keys.push_back({Spent, {}});
        return keys;
    };
    // Leaves the middle one torso depth above the ground, 0.21 − 0.468 = −0.258 by default, and as
    // far back as it was high, so that the feet stay about where they stood.
    const Vec3 lying{0, body.torso.z - body.Center().y, -body.Center().y};
    return AnimationClip::Once(2)
        .Rotate("ArmR", thrash({-20, -30, 85}, {15, 0, 20}))
        .Rotate("ArmR", {{Spent, {}}, {Down, {0, 0, 55}}})
        .Mirror("ArmR", "ArmL", Spent / Beats)
        .Rotate("LegR", thrash({-55, 0, 12}, {20, 0, 0}))
        .Rotate("LegR", {{Spent, {}}, {Down, {-55, 0, 20}}, {0.94f, {0, 0, 20}}})
        .Mirror("LegR", "LegL", Spent / Beats)
        .Rotate("Head", thrash({-20, 25, 0}, {-20, -25, 0}))
        .Rotate("Head", {{Spent, {}}, {Down, {16, 0, 0}}})
        .Move("Body", thrash({0, 0.12f * body.Height(), 0}, {}))
        .Rotate("Body", thrash({0, 0, 9}, {0, 0, -9}))
        .Move("Body", {{Spent, {}}, {Down, lying, KeyEase::Accelerate}})
        .Rotate("Body", {{Spent, {}},
                         {Down, {-86, 0, 0}, KeyEase::Accelerate},
                         {0.89f, {-74, 0, 0}},
                         {0.96f, {-86, 0, 0}}});
}

AnimationClip StockClips::Climb(const Humanoid& body) {
    const float size = body.Height();
    // Starts 0.6 of its height underground, slips back a little between 0.3 and 0.5, overshoots by
    // 0.25 and drops onto the ground.
    return AnimationClip::Once(0.9f)
        .Move("Body", {{0, {0, -0.6f * size, 0}},
                       {0.3f, {0, -0.1f * size, 0}},
                       {0.5f, {0, -0.14f * size, 0}},
                       {0.8f, {0, 0.25f * size, 0}},
                       {1, {}, KeyEase::Accelerate}})
        .Rotate("Body", {{0, {}}, {0.5f, {35, 0, 0}}, {1, {10, 0, 0}}})
        .Rotate("Head", {-25, 0, 0})
        .Swing("Head", {0, 25, 0}, 2)
        .Rotate("ArmR",
                {{0, {-170, 0, 0}}, {0.25f, {-150, 0, 0}}, {0.5f, {-70, 0, 0}}, {0.8f, {30, 0, 20}}, {1, {}}})
        .Mirror("ArmR", "ArmL", 0.12f)
        .Rotate("LegR", {{0.4f, {}}, {0.7f, {-70, 0, 0}}, {1, {}}})
        .Mirror("LegR", "LegL", 0.12f);
}

AnimationClip StockClips::Roll(const Humanoid& body) {
    // The ball's middle lies between head and torso, so the body circles it.
    const float orbit = body.torso.y;
    // Two sways a quarter loop apart make a circle, and the fixed move raises its middle by the
    // same radius. The body thus goes from its rest height to 2 × 0.24 = 0.48 above it and back,
    // once for each full spin.
    return AnimationClip::Loop(0.8f)
        .Spin("Body", {360, 0, 0})
        .Move("Body", {0, orbit, 0})
        .Sway("Body", {0, orbit, 0}, 1, 0.25f)
        .Sway("Body", {0, 0, -orbit})
        .Rotate("Head", {35, 0, 0})
        .Rotate("LegR", {-95, 0, 0})
        .Mirror("LegR", "LegL")
        .Rotate("ArmR", {-30, -60, 0})
        .Mirror("ArmR", "ArmL");
}
