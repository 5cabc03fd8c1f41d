/*
 * Draws the cameras' lists in order into a multisampled target, which is resolved into the
 * finished picture before any flat views are added. Each view goes through PrepareView, which
 * loads bones and may draw the shadow map, and then DrawView, which plans the batches, loads their
 * data and draws the solid ones, the sky and the rest. Both steps share one plan and one instance
 * buffer, so the shadow map must be drawn before the picture is planned. Count gathers the
 * statistics and flushes the driver as triangles add up.
 */
#include "platform/render/gl/GlRenderer.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/batching/SunView.h"
#include "platform/render/gl/Rehearsal.h"
#include "platform/render/gl/ViewUniforms.h"

namespace {

using Pass = MeshPainter::Pass;

// Pushes casters back from the sun, the more the steeper they are.
constexpr float ShadowSlopeBias = 1.5f;
constexpr float ShadowConstantBias = 2;

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // glClear obeys the depth mask, which DrawSky leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

FrameStats GlRenderer::Draw() {
    const auto& cameras = BeginPicture();
    // A first camera that shows the sky covers the whole target itself; otherwise what was drawn
    // last time could remain.
    if (cameras.empty() || cameras.front()->background != Camera::Background::Sky) {
        multisampled.Bind();
        ClearColor(Color::Black());
    }
    if (!cameras.empty()) RenderWorld::Current().Collect(*cameras.front(), lists[0]);
    const PictureTarget* target = &multisampled;
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        // The two lists take turns: at index 1, lists[1] is drawn while lists[0] is refilled for
        // camera 2. The list being refilled must not be the one DrawView still needs.
        const DrawList& shown = lists[index % 2];
        const ViewUniforms view = PrepareView(shown);
        // While the driver draws the shadow map, which the picture must wait for.
        if (index + 1 < cameras.size())
            RenderWorld::Current().Collect(*cameras[index + 1], lists[(index + 1) % 2]);
        // Once one camera draws flat, those after it must too, to keep their order.
        if (target == &multisampled && IsFlat(shown)) {
            multisampled.CopyTo(picture);
            target = &picture;
        }
        DrawView(shown, view, *target);
    }
    if (target == &multisampled) multisampled.CopyTo(picture);
    return stats;
}

void GlRenderer::Rehearse(const TexturePtr& effectTexture) {
    for (int part = 0; RehearsePart(effectTexture, part); ++part) {
    }
}

bool GlRenderer::RehearsePart(const TexturePtr& effectTexture, int part) {
    DrawList& list = lists[0];
    bool found = false;
    for (const Camera* camera : BeginPicture()) {
        list.Begin(View::Of(*camera));
        // Cameras without a sky offer fewer kinds, so one may have run out of parts while another
        // still has some.
        if (!AddRehearsal(list, effectTexture, part)) continue;
        found = true;
        const ViewUniforms view = PrepareView(list);
        DrawView(list, view, multisampled);
        // The driver compiles again for a picture of one sample.
        if (camera->background == Camera::Background::Keep) DrawView(list, view, picture);
    }
    return found;
}

bool GlRenderer::IsFlat(const DrawList& list) {
    return list.GetView().camera->background == Camera::Background::Keep && list.Meshes().empty();
}

const std::vector<Camera*>& GlRenderer::BeginPicture() {
    stats = {};
    textures.DropUnused();
    meshes.DropUnused();
    multisampled.Resize(Screen::Width(), Screen::Height());
    picture.Resize(Screen::Width(), Screen::Height());
    // Equal depths must pass, since a fading mesh lays down its depth first and then draws its
    // colours at that same depth.
    glDepthFunc(GL_LEQUAL);
    return RenderWorld::Current().BeginPicture();
}

ViewUniforms GlRenderer::PrepareView(const DrawList& list) {
    const Lighting& lighting = Lighting::Current();
    const ViewUniforms view =
        ViewUniforms::Of(list.GetView(), SunView::Covering(list.GetView(), lighting), lighting);
    // Loaded once, ahead of both the shadow map and the picture, which pose meshes with the same
    // bones.
    meshes.LoadBones(list);
    if (ShowsWorld(list)) DrawShadowMap(list, view);
    return view;
}

void GlRenderer::DrawView(const DrawList& list, const ViewUniforms& view, const PictureTarget& target) {
    FillBuffer(GL_UNIFORM_BUFFER, viewUniforms, std::array{view}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::ViewUniformsBinding, viewUniforms);
    plan.PlanPicture(list);
    meshes.LoadInstances(plan);
    triangles.Load(list, plan);
    target.Bind();
    const bool showsWorld = ShowsWorld(list);
    // Views laid over others clear depth too if they read it, or what an earlier camera drew could
    // hide them.
    if (showsWorld || ReadsDepth(plan.Batches())) ClearDepth();

    // A sky of one colour needs no drawing. Any other comes after the solid things, to fill what they leave.
    const Lighting& lighting = Lighting::Current();
    const bool plainSky = lighting.skyTop == lighting.skyBottom;
    if (showsWorld && plainSky) ClearColor(lighting.skyTop);

    const std::span batches = plan.Batches();
    // The first batch that is loose triangles, blended or leaves depth unwritten ends the solid
    // part. With none, the second range is empty and the sky comes last.
    const auto firstBlended = std::ranges::find_if(batches, [](const Batch& batch) {
        return !batch.mesh || batch.mesh->blended || !batch.mesh->writesDepth;
    });
    const Pass pass = showsWorld ? Pass::WithShadows : Pass::WithoutShadows;
    DrawBatches({batches.begin(), firstBlended}, pass);
    if (showsWorld && !plainSky) DrawSky();
    DrawBatches({firstBlended, batches.end()}, pass);
}

bool GlRenderer::ShowsWorld(const DrawList& list) {
    return list.GetView().camera->background == Camera::Background::Sky;
}

void GlRenderer::DrawShadowMap(const DrawList& list, const ViewUniforms& cameraView) {
    // Depths alone are drawn, and placed by `worldToClip`.
    ViewUniforms sunView = cameraView;
    sunView.worldToClip = cameraView.worldToShadow;
    FillBuffer(GL_UNIFORM_BUFFER, sunUniforms, std::array{sunView}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::ViewUniformsBinding, sunUniforms);
    plan.PlanShadows(list, sunView.worldToClip);
    meshes.LoadInstances(plan);
    shadowMap.Bind();
    ClearDepth();
    // An untouched border: what lies beyond the map reads it, and so is lit.
    glScissor(1, 1, SunView::MapWidth - 2, SunView::MapHeight - 2);
    // Switched on only after ClearDepth, because glClear obeys the scissor and the border must be
    // cleared as well.
    glEnable(GL_SCISSOR_TEST);
    glPolygonOffset(ShadowSlopeBias, ShadowConstantBias);
    glEnable(GL_POLYGON_OFFSET_FILL);
    DrawBatches(plan.Batches(), Pass::ShadowMap);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glFlush();
}

bool GlRenderer::ReadsDepth(std::span<const Batch> batches) {
    return std::ranges::any_of(batches,
                               [](const Batch& batch) { return batch.mesh || batch.style->depthTest; });
}

void GlRenderer::DrawBatches(std::span<const Batch> batches, Pass pass) {
    for (const Batch& batch : batches) Count(batch.mesh ? meshes.Draw(batch, pass) : triangles.Draw(batch));
}

void GlRenderer::Count(int trianglesDrawn) {
    ++stats.drawCalls;
    stats.triangles += trianglesDrawn;
    unflushedTriangles += trianglesDrawn;
    // Counts of 5000 and 4000 make 9000, which flushes and starts again from 0; the surplus is not
    // carried over.
    if (unflushedTriangles < FlushedTriangles) return;
    glFlush();
    unflushedTriangles = 0;
}

void GlRenderer::DrawSky() {
    sky.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // This layout has no inputs, so the shader has to make the three corners itself.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}
