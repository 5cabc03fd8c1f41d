#pragma once

#include "content/figures/Face.h"
#include "content/figures/Figure.h"

/// The proportions of a two-legged figure, and the plain body parts that fit them. The defaults are the
/// basic walker's, 1.35 tall. Its bones are "Body" (the middle of the torso) and, below that, "Head",
/// "ArmL", "ArmR", "LegL" and "LegR". Points and single limbs are those of the right side.
struct Humanoid {
    float legLength = 0.3f;
    float legRadius = 0.085f;
    Vec3 torso{0.25f, 0.24f, 0.21f};  ///< Radii.
    float chest = 0.85f;              ///< The torso's width at the shoulders, as a share of the belly's.
    Vec3 headRadii{0.39f, 0.34f, 0.35f};
    float stoop = 0;  ///< How far the head juts forward.
    float armLength = 0.3f;
    float armRadius = 0.07f;

    /// All lengths multiplied.
    Humanoid Scaled(float factor) const;

    Vec3 Center() const;
    Vec3 Neck() const;
    Vec3 Shoulder() const;
    Vec3 Hand() const;
    Vec3 Hip() const;
    Head GetHead() const;
    float Height() const;

    /// A design with this skeleton and its ragdoll limbs, and nothing on it yet.
    FigureDesign Design() const;

    // Each is white and on its bone.
    Model Torso(int sides = 8) const;
    /// A band around the torso between two heights, from −1 (its bottom) to 1 (its top).
    Model Belt(float from, float to, float flare = 1, int sides = 8) const;
    /// Ends in a fist.
    Model Arm(int sides = 5) const;
    Model Leg(int sides = 5) const;
    Model Boot(int sides = 6) const;
    /// Head, torso and limbs together, without boots.
    Model Body() const;
    /// Puts a model whose grip is at the origin and whose tip is up into the right hand, held up and a little
    /// out: pointed ahead, it would aim at the camera and vanish.
    Model Hold(const Model& item) const;
};
