#include "content/MainScene.h"

// Components wake and start in the order they are added here, and several rely on it.
void BuildMainScene() {}
