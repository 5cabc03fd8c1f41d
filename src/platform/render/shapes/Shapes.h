#pragma once

#include <vector>

#include "platform/render/shapes/Model.h"

/// The white, smooth-shaded solids that models are composed from. Each is centred on the origin with Y
/// as its axis, unless it says otherwise. `sides` counts the faces around the axis.
namespace Shapes {

/// 12 triangles.
Model Box(Vec3 size);
/// `steps` faces round each edge: 44 triangles for 1, 108 for 2.
Model RoundedBox(Vec3 size, float radius, int steps = 1);

/// 2 × sides × (rings − 1) triangles.
Model Sphere(float radius, int sides = 8, int rings = 5);
Model Ellipsoid(Vec3 radii, int sides = 8, int rings = 5);
/// The upper half of a sphere, open below: sides × (2 × rings − 1) triangles.
Model Dome(float radius, int sides = 8, int rings = 3);
/// `height` includes the caps, each of `capRings` rings: 4 × sides × capRings triangles.
Model Capsule(float radius, float height, int sides = 8, int capRings = 2);
/// A capsule between the centres of its caps, which may differ in size.
Model Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6, int capRings = 1);

/// 4 × sides triangles.
Model Cylinder(float radius, float height, int sides = 8);
/// Stands on y = 0: 2 × sides triangles.
Model Cone(float radius, float height, int sides = 8);
/// Flat, seen from above only: `sides` − 2 triangles.
Model Disc(float radius, int sides = 8);
/// Flat in X and Z, seen from above only.
Model Plane(Vec2 size);
/// Lies flat: 2 × sides × tubeSides triangles.
Model Torus(float radius, float tubeRadius, int sides = 10, int tubeSides = 5);

/// Spins a profile of {radius, y} points about Y. Run it from bottom to top along the outside, and start
/// and end at radius 0 to close it. A corner sharper than `creaseDegrees` stays a hard edge.
Model Lathe(const std::vector<Vec2>& profile, int sides = 8, float creaseDegrees = 50);

struct TubePoint {
    Vec3 position;
    float radius;
};
/// Follows a path, for horns, tails and handles. An end is open unless its radius is 0.
Model Tube(const std::vector<TubePoint>& path, int sides = 5);

/// A simple outline in X and Y, either way round, seen from +Z only.
Model Polygon(std::vector<Vec2> outline);
/// That outline, `depth` thick along Z and flat-shaded. `bevel` cuts its edges back by that much.
Model Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);

}  // namespace Shapes
