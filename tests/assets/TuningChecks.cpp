#include "assets/AssetProblems.h"
#include "content/launcher/Launcher.h"
#include "content/world/Scenery.h"
#include "content/world/World.h"

void CheckTunings(AssetProblems& problems) {
    problems.Try([] { static_cast<void>(LauncherTuning::Read()); });
    problems.Try([] { static_cast<void>(GameCameraTuning::Read()); });
    problems.Try(CheckScenery);
}
