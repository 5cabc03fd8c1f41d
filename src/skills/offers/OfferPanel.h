#pragma once

#include <optional>

#include "framework/types/OfferDataScriptable.h"
#include "platform/scene/Component.h"

class AnalyticsManager;
class Button;
class GameManager;
class Image;
class Text;

/// The parts of a panel that would make offers. It has no behaviour, and no scene holds one.
class OfferPanel : public GameComponent {
public:
    std::vector<OfferDataScriptable> offerDatas;
    Ref<SceneObject> panelGO;
    Ref<Button> panelBG;
    Ref<Button> offerRWButton;
    Ref<Button> noThanksButton;
    Ref<Text> offerText;
    Ref<Image> offerImage;
    GameManager* gameManager = nullptr;            ///< Never set, as nothing runs the panel.
    AnalyticsManager* analyticsManager = nullptr;  ///< Likewise.
    std::optional<OfferDataScriptable> currentOffer;
};
