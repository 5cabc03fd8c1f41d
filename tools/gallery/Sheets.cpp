/*
 * Decides what pictures suit a template or scene, poses and frames the subject in a `Studio`, and
 * collects the shots in a `ContactSheet`. `TemplateSheet` stages the template and picks the path:
 * interface, map, or model, with effects added where the template has them. Strips of moving
 * things are made in two passes, the first to measure all the space they sweep and the second to
 * shoot them with a camera that holds still. `SceneSheet` uses no studio but runs an engine of its
 * own for each screen.
 */
#include "Sheets.h"

#include <fmt/core.h>

#include "Studio.h"
#include "content/Content.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/ui/Graphic.h"

namespace {

// One view of a model. The name becomes the caption, the turn goes to the turntable and the pitch
// to the camera.
struct Angle {
    const char* name;
    float turn;  ///< Of the subject, which faces +Z: at 180 it faces the camera.
    float pitch;
};

constexpr Angle ThreeQuarters{"three quarters", 145, 20};
constexpr Angle AsInGame{"game pitch", 180, Studio::GamePitch};
// `AsInGame` has to stay last: `AddAngles` takes its game size picture with the turntable as the
// last angle left it.
constexpr Angle Angles[] = {{"front", 180, 8}, ThreeQuarters, {"side", 90, 8}, {"back", -25, 30}, AsInGame};
// One more than the angles, for the game size picture that ends the row: 1800 / 6 makes each 300
// wide.
constexpr PictureSize AngleSize{ContactSheet::Width / (std::size(Angles) + 1), 380};

constexpr int StripLength = 8;
constexpr PictureSize StripSize{ContactSheet::Width / StripLength, 240};

/// A tall phone, a short phone and a tablet, all at one height.
constexpr PictureSize Screens[] = {Studio::Phone, {658, 1170}, {878, 1170}};
// Matched to `Screens` by index, so the two lists must keep the same order and length.
constexpr float ScreenDpi[] = {200, 286, 151};
constexpr float SettlingSeconds = 1.5f;

/// Anything at least this long and wide is taken for a map.
constexpr float MapLength = 14;
constexpr float MapWidth = 5;
// Fills the width that the phone picture beside it leaves free.
constexpr PictureSize MapOverviewSize{ContactSheet::Width - Studio::Phone.width, Studio::Phone.height};

// Ends the measuring of effects that loop, or that have no particle system to tell when they are
// over.
constexpr float LongestEffectSeconds = 2.5f;
constexpr Vec3 EffectPosition{0, 0.1f, 0};
/// The close-up gives up the farthest sparks, and leaves room for the particles' own size.
constexpr float EffectShareFramed = 0.65f;
constexpr Vec3 EffectPadding{0.4f};
// What only shows in motion is carried round a circle.
constexpr float OrbitRadius = 1.2f;
// With the radius of 1.2 this is a speed of 6 units a second, and about two rounds in the longest
// effect.
constexpr float OrbitRadiansPerSecond = 5;

Bounds ModelBounds(const SceneObject& subject) {
    return PointCloud::Of(subject).Box();
}

int TriangleCount(const SceneObject& subject) {
    int count = 0;
    for (const auto& renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
        // Counts only what is shown, by the same test as `PointCloud::Of`, so that the count and
        // the size describe the same meshes.
        if (renderer->IsRunning() && renderer->mesh) count += renderer->mesh->TriangleCount();
    }
    return count;
}

std::string Measurements(const SceneObject& subject) {
    const Vec3 size = ModelBounds(subject).Size();
    return fmt::format("{} triangles, {:.1f} x {:.1f} x {:.1f}", TriangleCount(subject), size.x, size.y,
                       size.z);
}

void AddAngles(ContactSheet& sheet, Studio& studio, const SceneObject& subject) {
    sheet.StartRow();
    studio.SetSize(AngleSize);
    for (const Angle& angle : Angles) {
        studio.Turntable().SetEulerAngles({0, angle.turn, 0});
        // Framed anew for each angle, since the turned model takes up a different space.
        studio.Frame(PointCloud::Of(subject), angle.pitch);
        sheet.Add(studio.Shoot(angle.name));
    }
    studio.FrameAtGameScale(ModelBounds(subject).Center());
    sheet.Add(studio.Shoot("game size\n" + Measurements(subject)));
}

void AddClip(ContactSheet& sheet, Studio& studio, const SceneObject& subject, Animator& animator,
             const AnimationState& state) {
    // The moment of a picture as a share of the clip. In a loop the end equals the start, so 8
    // pictures lie at 0, 0.125 and so on to 0.875. Otherwise the division is by 7, so that the
    // last picture shows the final pose at 1.
    const auto shareAt = [&](int frame) {
        return frame / (state.clip.Loops() ? StripLength : StripLength - 1.f);
    };
    // Takes in the poses of the whole strip before the first shot. Framing picture by picture
    // would hide how far the subject moves.
    PointCloud swept;
    for (int frame = 0; frame < StripLength; ++frame) {
        animator.Sample(state.name, shareAt(frame));
        swept.Add(PointCloud::Of(subject));
    }
    studio.Frame(swept, ThreeQuarters.pitch);

    sheet.StartRow();
    for (int frame = 0; frame < StripLength; ++frame) {
        animator.Sample(state.name, shareAt(frame));
        std::string caption = frame == 0 ? fmt::format("{} {:.2f} s", state.name, state.clip.Seconds()) : "";
        for (const auto& event : state.clip.Events()) {
            // Names an event under the first picture at or after it: in a loop, one at 0.3 goes
            // under the picture at 0.375. For frame 0 the lower limit is negative, so an event at
            // 0 is included.
            if (event.at <= shareAt(frame) && event.at > shareAt(frame - 1)) caption += " " + event.name;
        }
        sheet.Add(studio.Shoot(caption));
    }
}

void AddModel(ContactSheet& sheet, Studio& studio, const SceneObject& subject) {
    const auto animators = subject.GetComponentsInChildren<Animator>();
    // The pose must be set before the model is measured, as the bounds follow the bones.
    for (const auto& animator : animators) animator->Sample(animator->CurrentState().name, 0);
    // Lifts a model that reaches below the floor: with its lowest point at -0.5 it goes up by 0.5.
    // One that hovers is not lowered.
    studio.Turntable().SetPosition({0, std::max(0.f, -ModelBounds(subject).min.y), 0});
    AddAngles(sheet, studio, subject);

    studio.SetSize(StripSize);
    studio.Turntable().SetEulerAngles({0, ThreeQuarters.turn, 0});
    std::vector<const void*> shown;  // A stack of like figures shares one set of states.
    for (const auto& animator : animators) {
        const auto& states = animator->States();
        // Compares the addresses of the lists, not their contents.
        if (std::ranges::count(shown, &states) > 0) continue;
        shown.push_back(&states);
        for (const AnimationState& state : states) AddClip(sheet, studio, subject, *animator, state);
        // Back to the start of the first state, so that the strips of the next animator do not
        // show this one stopped in the last pose of a clip.
        animator->Sample(states.front().name, 0);
    }
}

void AddMap(ContactSheet& sheet, Studio& studio, const SceneObject& subject) {
    studio.ShowFloor(false);
    sheet.StartRow();
    studio.SetSize(Studio::Phone);
    // Shot before the turntable is turned for the overview, so this picture has the map as it was
    // staged.
    studio.UseGameCamera();
    sheet.Add(studio.Shoot(Measurements(subject)));
    studio.SetSize(MapOverviewSize);
    // The difference is 145 - 180 = -35 degrees, as a map seen in the game is not turned by 180
    // like a model.
    studio.Turntable().SetEulerAngles({0, ThreeQuarters.turn - AsInGame.turn, 0});
    studio.Frame(PointCloud::Of(subject), AsInGame.pitch);
    sheet.Add(studio.Shoot("overview"));
}

/// Plays a new copy of an effect, frame by frame, for as long as `afterFrame` returns true.
void PlayEffect(Studio& studio, const std::string& name,
                const std::function<bool(const SceneObject& subject, float seconds)>& afterFrame) {
    const SceneObject& subject = studio.Stage(name);
    // Trails, and particles emitted by distance travelled, show nothing while the effect stands
    // still.
    bool needsMotion = static_cast<bool>(subject.GetComponentInChildren<TrailRenderer>());
    for (const auto& system : subject.GetComponentsInChildren<ParticleSystem>()) {
        system->Play(false);
        needsMotion |= system->emission.rateOverDistance > 0;
    }
    float seconds = 0;
    // The frame runs before `afterFrame` is asked, so the callback sees the effect after at least
    // one step and `seconds` is never 0 there.
    do {
        const float angle = seconds * OrbitRadiansPerSecond;
        const Vec3 orbit = Vec3(std::cos(angle), 0, std::sin(angle)) * OrbitRadius;
        studio.Turntable().SetPosition(EffectPosition + (needsMotion ? orbit : Vec3()));
        studio.RunSeconds(Studio::FrameSeconds);
        seconds += Studio::FrameSeconds;
    } while (afterFrame(subject, seconds));
}

void AddEffect(ContactSheet& sheet, Studio& studio, const std::string& name) {
    // The effect is played three times: here to learn its extent and length, then once for the
    // close-up row and once for the row at game size.
    PointCloud swept;
    float length = 0;
    PlayEffect(studio, name, [&](const SceneObject& subject, float seconds) {
        for (const auto& renderer : subject.GetComponentsInChildren<Renderer>())
            swept.Add(PointCloud::CornersOf(renderer->GetBounds()));
        length = seconds;
        const auto systems = subject.GetComponentsInChildren<ParticleSystem>();
        const bool plays =
            std::ranges::any_of(systems, [](const auto& system) { return system->IsPlaying(); });
        // An effect without particle systems, such as a lone trail, never reports an end and runs
        // to the limit.
        return (plays || systems.empty()) && seconds < LongestEffectSeconds;
    });

    const Vec3 center = swept.Box().Center();
    // Half the size of the framed box. A sweep 4 wide gives 4 * 0.325 + 0.4 = 1.7 to each side of
    // the center.
    const Vec3 reach = swept.Box().Size() * (EffectShareFramed / 2) + EffectPadding;
    studio.SetSize(StripSize);
    for (const bool closeUp : {true, false}) {
        sheet.StartRow();
        closeUp ? studio.Frame(PointCloud::CornersOf({center - reach, center + reach}), AsInGame.pitch)
                : studio.FrameAtGameScale(center);
        int shots = 0;
        PlayEffect(studio, name, [&](const SceneObject&, float seconds) {
            // Most happens at the start, so the pictures lie closer together there.
            const float share = (shots + 1.f) / (StripLength + 1);
            // Returning true waits for the next frame. For an effect of 2 seconds the first
            // picture is due at about 0.09 s and the eighth at 1.65 s. At most one is taken per
            // frame, so a very short effect is simply played on until the strip is full.
            if (seconds < length * share * (share + 0.5f) / 1.5f) return true;
            sheet.Add(studio.Shoot(fmt::format("{:.2f} s{}", seconds, closeUp ? "" : ", game size")));
            return ++shots < StripLength;
        });
    }
}

void AddScreens(ContactSheet& sheet, Studio& studio, const std::string& caption) {
    sheet.StartRow();
    for (const PictureSize size : Screens) {
        studio.SetSize(size);
        studio.UseGameCamera();
        sheet.Add(studio.Shoot(caption));
    }
}

void AddInterface(ContactSheet& sheet, Studio& studio, const SceneObject& subject) {
    studio.RunSeconds(SettlingSeconds);
    const auto parts = subject.Hierarchy(true);
    // Has to be asked before the parts are switched on below, which would make the answer false.
    const bool hidesParts = !std::ranges::all_of(parts, [](const auto& part) { return part->IsActive(); });
    if (subject.GetComponentInChildren<Graphic>()) AddScreens(sheet, studio, "");
    if (!hidesParts) return;
    for (const auto& part : parts) part->SetActive(true);
    // Parts that have just been switched on get the same time to settle as the others had.
    studio.RunSeconds(SettlingSeconds);
    AddScreens(sheet, studio, "hidden parts shown");
}

}  // namespace

ContactSheet TemplateSheet(Display& display, const std::string& templateName) {
    ContactSheet sheet;
    Studio studio(display);
    const SceneObject& subject = studio.Stage(templateName);
    if (studio.ShowsInterface()) {
        AddInterface(sheet, studio, subject);
        return sheet;
    }

    if (const PointCloud model = PointCloud::Of(subject); !model.IsEmpty()) {
        // Both limits must be met: something 20 long but 4 wide is still shown as a model.
        const bool isMap = model.Box().Size().z >= MapLength && model.Box().Size().x >= MapWidth;
        isMap ? AddMap(sheet, studio, subject) : AddModel(sheet, studio, subject);
        // A map gets no effect rows, whereas a model that carries effects goes on to them.
        if (isMap) return sheet;
    }
    // `AddEffect` stages the template again by its name, so it comes last and `subject` is not
    // used after it.
    if (subject.GetComponentInChildren<EffectRenderer>()) AddEffect(sheet, studio, templateName);
    return sheet;
}

ContactSheet SceneSheet(Display& display, const std::string& sceneName) {
    ContactSheet sheet;
    sheet.StartRow();
    for (std::size_t screen = 0; screen < std::size(Screens); ++screen) {
        // A new folder for each screen keeps what one run saves from reaching the next. Declared
        // before the engine, it is also destroyed after it.
        const TemporaryFolder dataFolder;
        Engine engine({.dataFolder = dataFolder.Path(),
                       .screenWidth = Screens[screen].width,
                       .screenHeight = Screens[screen].height,
                       .dpi = ScreenDpi[screen]});
        // Must precede `LoadScene`, so that the content is there when the scene is built.
        RegisterContent();
        engine.LoadScene(sceneName);
        for (float seconds = 0; seconds < SettlingSeconds; seconds += Studio::FrameSeconds)
            engine.RunFrame(Studio::FrameSeconds);
        // Draws and captures while this turn's engine still exists; it ends with the loop body.
        display.Draw();
        sheet.Add(display.Capture());
    }
    return sheet;
}
