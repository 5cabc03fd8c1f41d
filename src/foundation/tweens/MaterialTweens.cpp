/*
 * Starts tweens of metallic, smoothness, emission and main colour on a material or on a renderer.
 * Each constant pairs a member of the material with the matching member of a property block, and
 * its Start builds the getter and setter from that pair. The public functions only pick a constant
 * and chain the ease, update type and completion callback. For a renderer, Start decides once, at
 * the call, between the block and the renderer's own material.
 */
#include "foundation/tweens/MaterialTweens.h"

#include "platform/core/Errors.h"

namespace Varnook::MaterialExt {
namespace {

/// One value, where a material keeps it and where a block does.
template <class Value>
struct Property {
    // The lambdas copy the Property and the material pointer, because they run after this call has
    // returned. The null check comes first, so a missing material fails here and not on a later
    // tween step.
    Tween Start(const MaterialPtr& material, Value to, float time) const {
        if (!material) throw NullReferenceError("There is no material to tween");
        return Tween::To([*this, material] { return *material.*inMaterial; },
                         [*this, material](Value value) { *material.*inMaterial = value; }, to, time);
    }

    /// Without a `slot` it reads the first one's block, and writes the whole renderer's.
    Tween Start(const Ref<Renderer>& rend, Value to, float time, std::optional<int> slot = {}) const {
        // The choice holds for the whole tween: a block added later is not written to. Without a
        // slot, this path changes only the material in slot 0.
        if (!rend->HasPropertyBlock()) return Start(rend->OwnMaterial(slot.value_or(0)), to, time);
        const auto read = [*this, rend, slot] {
            return (rend->PropertyBlock(slot.value_or(0)).*inBlock).value_or(unset);
        };
        const auto write = [*this, rend, slot](Value value) {
            // The block is fetched again at each write and one field is replaced, so values set on
            // it since the tween began are not overwritten with old ones.
            Block block = GetPropertyBlock(rend, slot.value_or(0));
            block.*inBlock = value;
            slot ? rend->SetPropertyBlock(block, *slot) : rend->SetPropertyBlock(block);
        };
        return Tween::To(read, write, to, time).Target(rend);
    }

    Value Material::*inMaterial;
    std::optional<Value> Block::*inBlock;
    // The start value when the block leaves this property empty. The material's own value is not
    // consulted then.
    Value unset;
};

constexpr Property<float> MetallicValue{&Material::metallic, &Block::metallic, 0};
constexpr Property<float> Glossiness{&Material::glossiness, &Block::glossiness, 0};
constexpr Property<::Color> Emission{&Material::emissionColor, &Block::emissionColor, ::Color::Clear()};
constexpr Property<::Color> MainColor{&Material::color, &Block::color, ::Color::Clear()};

}  // namespace

void DoMetallicValue(const MaterialPtr& mat, float value, Ease ease, UpdateType updateType, float time,
                     const Tween::Callback& onComplete) {
    MetallicValue.Start(mat, value, time).Eased(ease).UpdateOn(updateType).OnComplete(onComplete);
}

void DoSmoothnessValue(const MaterialPtr& mat, float value, Ease ease, UpdateType updateType, float time,
                       const Tween::Callback& onComplete) {
    Glossiness.Start(mat, value, time).Eased(ease).UpdateOn(updateType).OnComplete(onComplete);
}

void DoMetallicValue(const Ref<Renderer>& rend, float value, Ease ease, UpdateType updateType, float time,
                     const Tween::Callback& onComplete) {
    MetallicValue.Start(rend, value, time).Eased(ease).UpdateOn(updateType).OnComplete(onComplete);
}

void DoSmoothnessValue(const Ref<Renderer>& rend, float value, Ease ease, UpdateType updateType, float time,
                       const Tween::Callback& onComplete) {
    Glossiness.Start(rend, value, time).Eased(ease).UpdateOn(updateType).OnComplete(onComplete);
}

void DoEmissionColor(const Ref<Renderer>& rend, ::Color targetColor, Ease ease, UpdateType updateType,
                     float time, const Tween::Callback& onComplete) {
    Emission.Start(rend, targetColor, time).Eased(ease).UpdateOn(updateType).OnComplete(onComplete);
}

void DoColor(const Ref<Renderer>& rend, ::Color targetColor, int materialIndex, Ease ease,
             UpdateType updateType, float time, const Tween::Callback& onComplete) {
    // The slot is passed even when it is the default 0, so a block tween writes that slot's block
    // alone, unlike the emission, metallic and smoothness tweens.
    MainColor.Start(rend, targetColor, time, materialIndex)
        .Eased(ease)
        .UpdateOn(updateType)
        .OnComplete(onComplete);
}

}  // namespace Varnook::MaterialExt
