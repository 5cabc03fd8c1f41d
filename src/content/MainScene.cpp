#include "content/MainScene.h"

#include "content/base/Base.h"
#include "content/launcher/Launcher.h"
#include "content/services/Services.h"
#include "content/ui/Interface.h"
#include "content/world/World.h"

// Components wake and start in the order they are added here, and several rely on it.
void BuildMainScene() {
    BuildServices();
    BuildWorld();
    BuildBase();
    BuildLauncher();
    BuildInterface();
}
