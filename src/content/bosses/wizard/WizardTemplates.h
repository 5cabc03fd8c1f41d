#pragma once

struct FigureDesign;

/// A crotchety old conjurer, mostly hat and beard.
FigureDesign WizardDesign();

/// The wizard, its ragdoll, "Stone" and "BreakableStone".
void RegisterWizard();
