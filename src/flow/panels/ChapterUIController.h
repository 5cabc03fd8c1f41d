#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

/// The header that shows the chapter, the wave, and how far into the chapter it lies. It is heard announcing
/// the chapter when the first wave of a scene starts, which has no wave banner, unless the giant banner
/// announces that wave.
class ChapterUIController : public GameComponent {
public:
    void OnFirstFrame() override;

    Ref<Image> chapterFillImage;
    Ref<Text> chapterNameText;
    Ref<Text> chapterLevelText;

private:
    void AnnounceStart();
    void Refresh();
};
