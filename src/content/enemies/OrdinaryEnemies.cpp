/*
 * Registers eight enemy kinds, each as a pairing of a rules component with a figure. When a
 * template is built, the component is added to the root, wired to the figure, and then given what
 * its kind alone carries: a shield, a gem or a bomb. The figure files supply the looks of these
 * props, and the rules are added to them here.
 */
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
    // The builder is called with its root and figure later on, so it copies the kind and the
    // function pointer; references to the parameters would no longer be valid.
    RegisterEnemy(kind, design, [=](SceneObject& root, const Figure& figure) {
        auto& enemy = root.AddComponent<Rules>();
        const EnemyParts parts = WireEnemy(enemy, kind, figure);
        // This comes after the wiring, which supplies the rig that props are attached to. Kinds
        // without extras leave the pointer null.
        if (equip) equip(enemy, parts.rig);
    });
}

void GiveShield(EnemyGiant& giant, const Rig& rig) {
    auto& shield = GiantFigure::AddShield(rig).AddComponent<ShatteredShield>();
    // Every child's renderer is listed with slot 0, its painted face, but only the inactive
    // children count as parts. With one whole shield and five slices, that gives six renderers and
    // five parts.
    for (const auto& part : shield.GetTransform().Children()) {
        shield.shieldRenderers.push_back({part->Object().GetComponent<Renderer>(), {0}});
        if (!part->Object().IsActive()) shield.shieldParts.push_back(part);
    }
    giant.shield = shield;
}

void GiveGem(EnemyDiamond& bearer, const Rig& rig) {
    // AddGem has already given the object its renderer, which the sort order below relies on.
    SceneObject& gem = GemBearerFigure::AddGem(rig);
    bearer.diamond = gem.AddComponent<Diamond>();
    // On its flight to the counter it passes behind the interface, so never over a panel.
    gem.GetComponent<Renderer>()->sortOrder = SortOrder::ScreenCanvas - 1;
}

void GiveBomb(EnemyBomber& bomber, const Rig& rig) {
    bomber.bomb = BomberFigure::AddBomb(rig).AddComponent<Bomb>();
}

void KeepOwnColors(ChibiEnemy& soldier, const Rig& /*rig*/) {
    soldier.setMaterial = false;
}

}  // namespace

void RegisterOrdinaryEnemies() {
    Register<ChibiEnemy>(EnemyType::ChibiEnemy, ChibiFigure::Design);
    Register<EnemyFast>(EnemyType::EnemyFast, SkeletonFigure::Design);
    Register<EnemyGiant>(EnemyType::EnemyGiant, GiantFigure::Design, GiveShield);
    Register<EnemyDiamond>(EnemyType::EnemyDiamond, GemBearerFigure::Design, GiveGem);
    Register<EnemyBomber>(EnemyType::EnemyBomber, BomberFigure::Design, GiveBomb);
    Register<GoblinUnit>(EnemyType::GoblinUnit, GoblinFigure::Design);
    Register<EnemyWormUnit>(EnemyType::WormUnit, GrubFigure::Design);
    // Shares its rules with the basic walker, and differs only in its figure and in the material
    // flag.
    Register<ChibiEnemy>(EnemyType::SpartanSoldier, SoldierFigure::Design, KeepOwnColors);
}
