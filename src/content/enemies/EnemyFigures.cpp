/*
 * Appends three states in a fixed order: the caller's walk, the sword attack and burning. Extra
 * states come after these.
 */
#include "content/enemies/EnemyFigures.h"

#include "content/figures/StockClips.h"

void EnemyFigures::AddFighterStates(FigureDesign& design, const Humanoid& body, AnimationState walk) {
    design.states.push_back(std::move(walk));
    design.states.push_back(
        StateFor(AnimationType::NormalAttack, StockClips::Attack(body, "OnSwordHitBase")));
    design.states.push_back(StateFor(AnimationType::FireDead, StockClips::Burn(body)));
}
