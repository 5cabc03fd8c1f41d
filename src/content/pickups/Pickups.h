#pragma once

#include "platform/render/shapes/Model.h"

/// Registers the templates "Heart" and "Chest".
void RegisterPickups();

/// About a unit across, upright and centred on the origin.
Model HeartModel();
