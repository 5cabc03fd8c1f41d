#pragma once

#include "content/figures/Humanoid.h"

/// The looks of the pieced boss: a clockwork jester of wooden limbs and stacking rings, threaded on a peg.
namespace JesterFigure {

enum class Group { Leg, Arm, Body };

/// One thing that can come off, in the model's space. Slot 0 takes the theme's colour.
struct Piece {
    std::string name;
    Group group;
    std::string bone;
    Model model;
    Model armor;  ///< What the armoured kind wears over it; may be empty.
};

const std::vector<Piece>& Pieces();
/// What shows once the pieces around it have gone.
Model Peg();

// The whole figure, with its clips.
FigureDesign Plain();
FigureDesign Armored();

}  // namespace JesterFigure
