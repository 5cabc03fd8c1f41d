/*
 * Reads and writes the anchors of an interface rectangle as one min and max pair, and looks up
 * such pairs for named presets. A preset's numeric value is its row in the table, so table and
 * enum have to change together. Size delta and pivot are not written here.
 */
#include "foundation/ui/RectExt.h"

#include <array>

namespace Varnook::RectExt {
namespace {

/// In the order of `AnchorPresets`.
constexpr auto PresetAnchors = std::to_array<AnchorMinMax>({
    {{0, 1}, {0, 1}},              // TopLeft
    {{0.5f, 1}, {0.5f, 1}},        // TopCenter
    {{1, 1}, {1, 1}},              // TopRight
    {{0, 0.5f}, {0, 0.5f}},        // MiddleLeft
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // MiddleCenter
    {{1, 0.5f}, {1, 0.5f}},        // MiddleRight
    {{0, 0}, {0, 0}},              // BottomLeft
    {{0.5f, 0}, {0.5f, 0}},        // BottonCenter
    {{1, 0}, {1, 0}},              // BottomRight
    {{0, 0}, {1, 0}},              // BottomStretch
    {{0, 0}, {0, 1}},              // VertStretchLeft
    {{1, 0}, {1, 1}},              // VertStretchRight
    {{0.5f, 0}, {0.5f, 1}},        // VertStretchCenter
    {{0, 1}, {1, 1}},              // HorStretchTop
    {{0, 0.5f}, {1, 0.5f}},        // HorStretchMiddle
    {{0, 0}, {1, 0}},              // HorStretchBottom
    {{0, 0}, {1, 1}},              // StretchAll
});

}  // namespace

void SetAnchorPosY(RectTransform& source, float posY) {
    source.SetAnchoredPosition({source.AnchoredPosition().x, posY});
}

void SetAnchor(RectTransform& source, AnchorPresets allign) {
    // A negative value wraps to a huge unsigned one, so the single bound below rejects values on
    // both sides. Value 9, for example, picks the row (0, 0) to (1, 0), the full width along the
    // bottom.
    const auto index = static_cast<std::size_t>(allign);
    if (index < PresetAnchors.size()) SetAnchorMinMax(source, PresetAnchors[index]);
}

AnchorMinMax GetAnchorMinMax(const RectTransform& source) {
    return {source.AnchorMin(), source.AnchorMax()};
}

void SetAnchorMinMax(RectTransform& source, const AnchorMinMax& anchorMinMax) {
    source.SetAnchors(anchorMinMax.anchorMin, anchorMinMax.anchorMax);
}

}  // namespace Varnook::RectExt
