#pragma once

#include "enemies/bosses/PiecemealBoss.h"

/// A boss that is taken apart: legs, then arms, then body. A hit goes to the nearest piece of those whose
/// turn it is, and knocks off its armour or else the piece itself. It dies with its last body piece.
class EnemyPiecedBoss : public PiecemealBoss {
public:
    struct BodyPart {
        bool IsDead() const { return health <= 0; }
        void HitBody() { --health; }

        int health = 0;           ///< The hits it takes before the one that cuts it off.
        Ref<Transform> bodyPart;  ///< The loose model, inactive until it drops.
        Ref<Transform> armor;     ///< Likewise. None once it has dropped.
    };

    struct Body {
        /// The hits that take it all apart.
        int TotalHits() const;

        std::vector<BodyPart> body;
        std::vector<BodyPart> legs;
        std::vector<BodyPart> arms;
    };

    void FireSkill() override;
    void Bomb(const Transform& interactedBomb) override;
    void OnRevive() override;

    /// One hit, on the piece nearest to `contactPoint`. A piece that it cuts off is left hanging in the air.
    void CheckWhichPart(const Transform& contactPoint);
    /// One hit, wherever the boss is. `origin` plays no part.
    void HitBody(const Transform& origin);
    BossStatus Status() const { return bossStatus; }

    void OnCreate() override;

    Body bossInfo;
    // Below these, each piece and each armour has a skinned counterpart of the same name.
    Ref<Transform> bodySkinnedMeshes;
    Ref<Transform> armorSkinnedMeshes;
    std::vector<RendererData> rendererDatas;  ///< The listed slots take the theme's colour.
    int piecedHealth = 0;

private:
    void TakeColor(const MaterialPtr& enemyColor) override;
    void LoseToSpear(SpearTipController& spear) override;
    void SkillEffect(SkillType skillType, bool sendFinishMessage) override;
    Sequence AttackBase() override;
    void OnArrowReset() override;

    void UpdateBody(const Transform& contactPoint);
    void UpdateStatus();
    void UpdateAnim();
    std::vector<BodyPart>& ExposedParts();
    void DropMesh(Transform& meshPart);
    void DropArmor(Transform& armor);
    /// One hit at its own position. A cut piece falls and fades.
    void GetDamage();

    BossStatus bossStatus = BossStatus::Normal;
    Ref<Transform> dropPart;  ///< The piece that the last hit cut off, if any.
};
