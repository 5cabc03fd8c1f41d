/*
 * Animates single material fields in place, so everything that shares the material changes with
 * it.
 */
#include "platform/render/MaterialTween.h"

#include "platform/core/Errors.h"

namespace {

// Runs while the arguments for `TweenField` are built, so a null pointer throws before any field
// is referenced through it.
Material& Require(const MaterialPtr& material) {
    if (!material) throw NullReferenceError("There is no material to tween");
    return *material;
}

/// `field` is a part of `material`, which the tween keeps alive.
template <class Value>
Tween TweenField(const MaterialPtr& material, Value& field, Value to, float seconds) {
    // The aliasing pointer points at the field but shares ownership of the whole material, so the
    // field cannot dangle while the tween holds it.
    return Tween::Field(std::shared_ptr<Value>(material, &field), to, seconds);
}

}  // namespace

Tween MaterialTween::MainColor(MaterialPtr material, Color to, float seconds) {
    return TweenField(material, Require(material).color, to, seconds);
}

Tween MaterialTween::Fade(MaterialPtr material, float alpha, float seconds) {
    return TweenField(material, Require(material).color.a, alpha, seconds);
}

Tween MaterialTween::Emission(MaterialPtr material, Color to, float seconds) {
    return TweenField(material, Require(material).emissionColor, to, seconds);
}

Tween MaterialTween::TextureOffset(MaterialPtr material, Vec2 to, float seconds, std::string_view property) {
    return TweenField(material, Require(material).Map(property).offset, to, seconds);
}
