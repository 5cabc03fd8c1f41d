#pragma once

#include "framework/types/SkillData.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"

class EnemyAnimatorController;

/// A walking bomb. It follows the minion path, and blows up on the first enemy that accepts it, hitting every
/// enemy and prop within the record's `value`. When the wave is won it blows up harmlessly.
class Minion : public GameComponent {
public:
    /// For `SetSpeed`.
    static constexpr float DefaultSpeed = -1;

    /// `enemyColor` is ignored: a unit keeps the colours of its template.
    void Init(const MaterialPtr& /*enemyColor*/, SkillDataPtr data) { skillData = std::move(data); }
    void SetSpeed(float newSpeed) { speed = newSpeed == DefaultSpeed ? defaultSpeed : newSpeed; }
    AllyType EnemyType() const { return allyType; }
    const MaterialPtr& SkinMaterial() const { return skinMaterial; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Transform> bomb;  ///< Where the explosion shows.
    AllyType allyType = AllyType::Minion;
    float speed = 0;           ///< 2 is one unit a second.
    MaterialPtr skinMaterial;  ///< Not used: the figure is coloured by its template.

private:
    void ChooseNextPoint();
    void HitEverythingNear(const Collider& touched) const;
    void Explode();
    void Leave();

    SkillDataPtr skillData;
    Ref<Collider> collide;      ///< Off once it is spent.
    int currentPointIndex = 0;  ///< Stays 0, so it is past the end of an empty path only.
    /// Kept from the first frame; the figure's own clip walks it.
    Ref<EnemyAnimatorController> animatorController;
    std::vector<Ref<Transform>> levelPoints;  ///< The minion path as the first frame found it, nearest first.
    Ref<Transform> nextPoint;
    std::vector<Ref<Transform>> lastVisitedPoints;
    float defaultSpeed = 0;
    bool canMove = true;  ///< Never changed.
};
