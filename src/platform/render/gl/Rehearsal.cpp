/*
 * Adds one kind of draw at a time to a list, so that the driver can compile for it. AddRehearsal
 * offers the kinds to a PartPicker, which lets through only the one numbered `part`; a number past
 * the last is reported as not found. The order of the offers is the numbering, so each kind must
 * be offered even when it is not wanted.
 */
#include "platform/render/gl/Rehearsal.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace {

constexpr float HalfFaded = 0.5f;

/// Well inside what both the camera and the sun see.
Vec3 PointInView(const View& view) {
    // A quarter of the way from the near to the far plane: 1 and 101 give (3 + 101) / 4 = 26.
    return view.position + view.forward * (3 * view.camera->nearClip + view.camera->farClip) / 4.f;
}

// A driver also compiles for the way a texture is read, and for whether its sides are powers of two.
TexturePtr RepeatingTexture(int width) {
    return Texture::FromPixels(Bitmap(width, 4), {.repeats = true});
}

/// Counts off the kinds offered to it, and says yes only to the one wanted.
class PartPicker {
public:
    explicit PartPicker(int part) : wanted(part) {}
    bool Takes() { return offered++ == wanted; }
    // With 14 kinds offered, part 13 is found and part 14 is not.
    bool Found() const { return offered > wanted; }

private:
    int wanted;
    int offered = 0;
};

Material Fading(Material material) {
    material.SetBlendMode(BlendMode::Fade);
    material.color.a = HalfFaded;
    return material;
}

void AddModels(DrawList& list, PartPicker& picker) {
    // The triangle repeats a corner and so has no area: it is submitted without covering a pixel.
    const MeshPtr line = Mesh::Create({.vertices = {{}, {Axis::Up}}, .subMeshes = {{{0, 1, 1}}}});
    const Mat4 place[] = {ComposeMatrix(PointInView(list.GetView()), {}, Vec3(1))};
    const Material plain;
    for (const Material& material : {plain, Fading(plain)}) {
        if (picker.Takes()) list.AddMesh(line, material, place[0]);
    }
    // Other cameras stop after 2 models, which with the 6 effects makes 8 parts; a sky camera goes
    // through 8 models, 14 parts in all.
    if (list.GetView().camera->background != Camera::Background::Sky) return;

    const Material unlit{.unlit = true};
    for (const Material& material : {unlit, Fading(unlit)}) {
        if (picker.Takes()) list.AddMesh(line, material, place[0]);
    }
    for (const bool detail : {false, true}) {
        const Material material = detail ? Material{.detailMap = {RepeatingTexture(4)}} : plain;
        for (const Material& kind : {material, Fading(material)}) {
            if (picker.Takes()) list.AddSubMesh(line, 0, kind, list.PlaceBones(*line, place), {});
        }
    }
}

void AddEffects(DrawList& list, const TexturePtr& effectTexture, PartPicker& picker) {
    const Vec3 point = PointInView(list.GetView());
    const DrawVertex corners[] = {{point}, {point}, {point}, {point}};
    for (int texture = 0; texture < 3; ++texture) {
        for (const DrawBlend blend : {DrawBlend::Alpha, DrawBlend::Additive}) {
            if (!picker.Takes()) continue;
            const TexturePtr textures[] = {TexturePtr(), effectTexture, RepeatingTexture(3)};
            list.AddQuads({.texture = textures[texture], .blend = blend}, point, corners);
        }
    }
}

}  // namespace

bool AddRehearsal(DrawList& list, const TexturePtr& effectTexture, int part) {
    PartPicker picker(part);
    AddModels(list, picker);
    AddEffects(list, effectTexture, picker);
    return picker.Found();
}
