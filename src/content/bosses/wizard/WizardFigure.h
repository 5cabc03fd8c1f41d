#pragma once

#include "content/figures/Figure.h"

/// A crotchety old conjurer, mostly hat and beard.
namespace WizardFigure {

FigureDesign Design();

}  // namespace WizardFigure
