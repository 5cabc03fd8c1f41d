#pragma once

class JsonNode;

/// The spear's numbers ("spear" in `assets/Launcher.json`): a body on a spring, anchored behind the catch,
/// that a throw's impulse sends out along the road and the spring brings back.
struct SpearTuning {
    /// Throws `AssetError`, naming the key, for a spear that the spring would not bring back in time, or that
    /// no throw up to `maxForce` could send along the road and keep in sight.
    static SpearTuning FromJson(const JsonNode& node);

    /// How far past its anchor a throw with this impulse carries the spear, in units.
    float Reach(float impulse) const;
    /// Seconds from the throw until the spear is back at its anchor: half the damped spring's period.
    float ThrowSeconds() const;
    /// Throws `AssetError`, naming `impulse`, when a throw with it falls short of the road or exceeds
    /// `maxForce`.
    void CheckWeakestThrow(const JsonNode& impulse) const;

    float mass = 0;      ///< Of the spear.
    float spring = 0;    ///< Force per unit of stretch.
    float damper = 0;    ///< Force per unit per second of stretching.
    float maxForce = 0;  ///< The strongest impulse that a throw may have, whatever the Range upgrade says.
    float flightHeight = 0;  ///< World Y of its flight.
    float tipSpacing = 0;    ///< Between the prongs of a spear with several.
    float tipWidth = 0;      ///< Of each prong's trigger.
};
