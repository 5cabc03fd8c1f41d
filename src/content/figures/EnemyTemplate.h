#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "content/figures/Figure.h"
#include "framework/types/EnemyType.h"
#include "platform/storage/JsonNode.h"

class BossEnemyBase;
class CapsuleCollider;
class EnemyAnimatorController;
class EnemyBaseController;

/// assets/enemies/<kind>.json: "speed" (2 is one unit a second), "money", "baseDamage", "experience", a
/// boss's "health" and "voiceStep" (steps of a major scale, lower for a bigger boss), "hitCapsule" {"radius",
/// "height"}, optionally "animationSpeeds" {state: speed}, and whatever else the kind's own builder reads.
JsonNode EnemyTuning(EnemyType kind);

struct ControlledFigure : FigureParts {
    EnemyAnimatorController& controller;
};

struct EnemyParts : ControlledFigure {
    CapsuleCollider& collider;
};

/// `AddFigure` with an `EnemyAnimatorController` beside the animator. Its table has a row for every state,
/// at speed 1 unless `tuning` says otherwise, and the first state is its default. A speed for a state that
/// the figure lacks is an `AssetError`.
ControlledFigure AddControlledFigure(SceneObject& parent, const Figure& figure, const JsonNode& tuning);

/// Sets the enemy's kind and numbers, and adds its hit capsule to its own object. `ownKeys` are those that
/// the kind's own builders read from its file beside the ones above; any other key is an `AssetError`.
CapsuleCollider& ApplyEnemyTuning(EnemyBaseController& enemy, EnemyType kind,
                                  std::initializer_list<std::string_view> ownKeys = {});

/// All that an enemy of one figure needs: both of the above, with the whole body flashing and freezing.
EnemyParts WireEnemy(EnemyBaseController& enemy, EnemyType kind, const Figure& figure,
                     std::initializer_list<std::string_view> ownKeys = {});

/// Floats the boss's health bar that high above its feet.
void AddHealthBar(BossEnemyBase& boss, float height);

/// Makes `root` the figure's ragdoll.
void BuildEnemyRagdoll(SceneObject& root, const Figure& figure);

/// The components that every enemy template carries beside its rules, though they do nothing in play.
/// `RegisterEnemy` adds them.
void AddEnemyMarkers(SceneObject& root);

/// Registers the templates "<kind>" and "<kind> Ragdoll", from which the object factory makes the kind unless
/// its asset names others. The figure is made on first use, and then shared:
///
///     RegisterEnemy(EnemyType::GolemBoss, GolemFigure::Design, [](SceneObject& root, const Figure& figure) {
///         auto& golem = root.AddComponent<Golem>();
///         const EnemyParts parts = WireEnemy(golem, EnemyType::GolemBoss, figure);
///         golem.stonePoint = parts.rig.Attach("ArmR", "Hand", {1, 1, 0}).GetTransform();
///         AddHealthBar(golem, 4);
///     });
void RegisterEnemy(EnemyType kind, FigureDesign (*design)(),
                   std::function<void(SceneObject& root, const Figure& figure)> build);
