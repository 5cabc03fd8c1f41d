#include "platform/render/gl/Rehearsal.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace {

constexpr float HalfFaded = 0.5f;

/// Well inside what both the camera and the sun see.
Vec3 PointInView(const View& view) {
    return view.position + view.forward * (3 * view.camera->nearClip + view.camera->farClip) / 4.f;
}

// A driver also compiles for the way a texture is read, and for whether its sides are powers of two.
TexturePtr RepeatingTexture(int width) {
    return Texture::FromPixels(Bitmap(width, 4), {.repeats = true});
}

Material Fading(Material material) {
    material.SetBlendMode(BlendMode::Fade);
    material.color.a = HalfFaded;
    return material;
}

void AddModels(DrawList& list) {
    const MeshPtr line = Mesh::Create({.vertices = {{}, {Axis::Up}}, .subMeshes = {{{0, 1, 1}}}});
    const Mat4 place[] = {ComposeMatrix(PointInView(list.GetView()), {}, Vec3(1))};
    const Material plain;
    for (const Material& material : {plain, Fading(plain)}) list.AddMesh(line, material, place[0]);
    if (list.GetView().camera->background != Camera::Background::Sky) return;

    const Material unlit{.unlit = true};
    for (const Material& material : {unlit, Fading(unlit)}) list.AddMesh(line, material, place[0]);

    const Material detailed{.detailMap = {RepeatingTexture(4)}};
    for (const Material& material : {plain, Fading(plain), detailed, Fading(detailed)})
        list.AddSubMesh(line, 0, material, list.PlaceBones(*line, place), {});
}

void AddEffects(DrawList& list, const TexturePtr& effectTexture) {
    const Vec3 point = PointInView(list.GetView());
    const DrawVertex corners[] = {{point}, {point}, {point}, {point}};
    for (const TexturePtr& texture : {TexturePtr(), effectTexture, RepeatingTexture(3)}) {
        for (const DrawBlend blend : {DrawBlend::Alpha, DrawBlend::Additive})
            list.AddQuads({.texture = texture, .blend = blend}, point, corners);
    }
}

}  // namespace

void AddRehearsal(DrawList& list, const TexturePtr& effectTexture) {
    AddModels(list);
    AddEffects(list, effectTexture);
}
