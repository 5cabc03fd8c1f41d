/*
 * Builds the revive dialog and hands its parts to the `RevivePanel` on the root. The backdrop and
 * the dialog are siblings that start hidden under a root that stays active, so each has to be
 * shown and hidden on its own.
 */
#include "content/ui/ReviveOffer.h"

#include "content/ui/kit/Motions.h"
#include "content/ui/kit/Widgets.h"
#include "skills/rewards/RevivePanel.h"

using namespace Ui;

namespace {

/// Returns the ring that empties.
Image& BuildCountdown(SceneObject& dialog) {
    SceneObject& dial = AddImage(dialog, "ui/disc", At({0, 150}, Vec2(440)), Palette::Night).Object();
    AddImage(dial, "ui/ring", Stretch(Vec2(22)), Palette::Ink);
    // The ink ring underneath has the same box, so it shows as an empty track wherever this one's
    // fill has gone.
    Image& ring = AddImage(dial, "ui/ring", Stretch(Vec2(22)), Palette::Gold);
    ring.fillMethod = FillMethod::Radial;
    AddIcon(dial, "icons/broken_heart", At({0, -8}, Vec2(230))).Object().AddComponent<Pulse>().growth = 0.1f;
    return ring;
}

SceneObject& BuildLastChanceTag(SceneObject& dialog) {
    // The tag reaches from -98 to -14 and the dial's lower edge is at 150 - 220 = -70, so the tag
    // overlaps the foot of the dial and has to be built after it.
    SceneObject& tag = AddFrame(dialog, At({0, -56}, {400, 84}), Palette::Red).Object();
    tag.GetTransform().SetLocalEulerAngles({0, 0, 4});
    AddLabel(tag, "LAST CHANCE!", 48, Stretch({20, 8}));
    return tag;
}

}  // namespace

void BuildReviveOffer(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "ReviveOffer");
    auto& panel = root.AddComponent<RevivePanel>();
    panel.backdropGO = AddBackdrop(root).Object();
    SceneObject& dialog = AddDialog(root, "CONTINUE?", Palette::Red, {840, 1000});
    panel.revivePanelGO = dialog;
    panel.fillIcon = BuildCountdown(dialog);
    panel.lastChanceGO = BuildLastChanceTag(dialog);
    AddNote(dialog, "Your base has fallen!", 56, At({0, -166}, {740, 80}));
    panel.reviveButton = AddAdButton(dialog, "ReviveButton", "REVIVE", At({0, -340}, {580, 184}));

    panel.backdropGO->SetActive(false);
    dialog.SetActive(false);
}
