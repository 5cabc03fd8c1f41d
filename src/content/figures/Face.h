#pragma once

#include <string>

#include "content/figures/Palette.h"
#include "platform/render/shapes/Model.h"

/// An ellipsoid head that faces +Z.
struct Head {
    Vec3 center;
    Vec3 radii;
    std::string bone = "Head";

    Model Ball(int sides = 10, int rings = 6) const;
    /// A cap that covers the top `degrees` of the head (90 is half), tipped back by `tilt` degrees.
    Model Cap(float degrees, float tilt, int sides = 10) const;
    /// Lays a drawing made of `Face` parts on the head. It sits high, because the camera looks down.
    Model Wrap(const Model& drawing) const;
    /// Carries a model given in head radii from the head's centre: horns, ears, hats.
    Model Wear(const Model& part) const;
};

/// Flat features for `Head::Wrap`. X and Y are radians from the middle of the face; Z is the height above
/// the skin, in head radii.
namespace Face {

struct EyeStyle {
    float size = 0.3f;
    float spacing = 0.4f;  ///< From the middle to each eye.
    float pupil = 0.55f;   ///< A share of the eye.
    std::uint32_t white = Palette::White;
    std::uint32_t pupilColor = Palette::Ink;
};

/// A round patch. Higher layers cover lower ones.
Model Spot(Vec2 center, Vec2 radii, std::uint32_t color, int layer = 0, int sides = 8);
/// Keep it under about 0.7 wide, or its middle sinks into the head.
Model Patch(std::vector<Vec2> outline, std::uint32_t color, int layer = 0);

Model Eyes(const EyeStyle& style = {});
/// Two crosses.
Model DeadEyes(const EyeStyle& style = {}, std::uint32_t color = Palette::Ink);
/// `slant` in degrees: positive scowls, negative worries.
Model Brows(const EyeStyle& eyes = {}, float slant = 22, std::uint32_t color = Palette::Ink);
/// An open mouth with two fangs.
Model Snarl(float width = 0.3f);
/// A wide row of teeth.
Model Grin(float width = 0.4f);
/// A round open mouth with the tongue out.
Model Gasp();

}  // namespace Face
