#include "content/enemies/OrdinaryEnemies.h"

#include "content/enemies/EnemyFigures.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/ordinary/Bomb.h"
#include "enemies/ordinary/ChibiEnemy.h"
#include "enemies/ordinary/EnemyBomber.h"
#include "enemies/ordinary/EnemyDiamond.h"
#include "enemies/ordinary/EnemyFast.h"
#include "enemies/ordinary/EnemyGiant.h"
#include "enemies/ordinary/EnemyWormUnit.h"
#include "enemies/ordinary/GoblinUnit.h"
#include "enemies/ordinary/ShatteredShield.h"
#include "flow/money/Diamond.h"
#include "platform/render/DrawItems.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

/// `equip` adds what the kind has beyond the common wiring.
template <class Rules>
void Register(EnemyType kind, FigureDesign (*design)(), void (*equip)(Rules&, const Rig&) = nullptr) {
    RegisterEnemy(kind, design, [=](SceneObject& root, const Figure& figure) {
        auto& enemy = root.AddComponent<Rules>();
        const EnemyParts parts = WireEnemy(enemy, kind, figure);
        if (equip) equip(enemy, parts.rig);
    });
}

void GiveShield(EnemyGiant& giant, const Rig& rig) {
    auto& shield = EnemyFigures::AddGiantShield(rig).AddComponent<ShatteredShield>();
    for (const auto& part : shield.GetTransform().Children()) {
        shield.shieldRenderers.push_back({part->Object().GetComponent<Renderer>(), {0}});
        if (!part->Object().IsActive()) shield.shieldParts.push_back(part);
    }
    giant.shield = shield;
}

void GiveGem(EnemyDiamond& bearer, const Rig& rig) {
    SceneObject& gem = EnemyFigures::AddGem(rig);
    bearer.diamond = gem.AddComponent<Diamond>();
    // On its flight to the counter it passes behind the interface, so never over a panel.
    gem.GetComponent<Renderer>()->sortOrder = SortOrder::ScreenCanvas - 1;
}

void GiveBomb(EnemyBomber& bomber, const Rig& rig) {
    bomber.bomb = EnemyFigures::AddBomb(rig).AddComponent<Bomb>();
}

void KeepOwnColors(ChibiEnemy& soldier, const Rig& /*rig*/) {
    soldier.setMaterial = false;
}

}  // namespace

void RegisterOrdinaryEnemies() {
    Register<ChibiEnemy>(EnemyType::ChibiEnemy, EnemyFigures::Chibi);
    Register<EnemyFast>(EnemyType::EnemyFast, EnemyFigures::Skeleton);
    Register<EnemyGiant>(EnemyType::EnemyGiant, EnemyFigures::Giant, GiveShield);
    Register<EnemyDiamond>(EnemyType::EnemyDiamond, EnemyFigures::GemBearer, GiveGem);
    Register<EnemyBomber>(EnemyType::EnemyBomber, EnemyFigures::Bomber, GiveBomb);
    Register<GoblinUnit>(EnemyType::GoblinUnit, EnemyFigures::Goblin);
    Register<EnemyWormUnit>(EnemyType::WormUnit, EnemyFigures::Grub);
    Register<ChibiEnemy>(EnemyType::SpartanSoldier, EnemyFigures::Soldier, KeepOwnColors);
}
