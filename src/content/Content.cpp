#include "content/Content.h"

#include "content/MainScene.h"
#include "platform/scene/Templates.h"

void RegisterContent() {
    Templates::RegisterScene("Main", BuildMainScene);
}
