/*
 * Keeps the list of living enemies and answers the hub's questions about it. Enemies enter and
 * leave through hub events, and each removal checks whether the field is empty, which leads to a
 * win or to faster spawning. Upgrades, saved or new, pass through one method that forwards Range
 * to the bow and turns Count into the set of prongs on show. A failed wave ends in the rig being
 * knocked apart.
 */
#include "flow/launcher/Player.h"

#include "enemies/core/EnemyBaseController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/types/OfferDataScriptable.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

constexpr Vec3 UpgradeParticleOffset{0, -0.5f, 0};

void KnockOff(SceneObject& part) {
    // A part that already has a body keeps it; the others get one here.
    Ref<Rigidbody> body = part.GetComponent<Rigidbody>();
    if (!body) body = part.AddComponent<Rigidbody>();
    part.AddComponent<BoxCollider>();

    const float up = Random::Range(4.f, 7.f);
    const float right = Random::Range(-5.f, 5.f);
    const float forward = Random::Range(-5.f, 5.f);
    body->AddImpulse({right, up, forward});
}

}  // namespace

void Player::OnFirstFrame() {
    // Saved upgrades are replayed without the particle effect, which is meant for a purchase.
    for (const UpgradeData& upgrade : ActionManager::SavedUpgradeJSONData()) OnUpgrade(upgrade, false);
    const Vec3 tipsPosition = tips->LocalPosition();
    tips->SetLocalPosition({tipsPosition.x, tipsPosition.y, TipsZ});
    AttachHandlers();
    AssignProviders();
}

void Player::AttachHandlers() {
    ActionManager::OnEnemyAdd.Attach(this, &Player::AddCollectedEnemy);
    ActionManager::OnEnemyRemove.Attach(this, &Player::RemoveCollectedEnemy);
    ActionManager::CheckGameStatus.Attach(this, &Player::CheckGameStatus);
    ActionManager::OnGameFail.Attach(this, [this] { baseHasFallen = true; });
    ActionManager::OnRevive.Attach(this, [this] { baseHasFallen = false; });

    ActionManager::OnUpgrade.Attach(this, [this](const UpgradeData& upgrade) { OnUpgrade(upgrade, true); });
    ActionManager::OnFireArrow.Attach(this, [this] { isSpearOut = true; });
    ActionManager::OnArrowReset.Attach(this, &Player::OnArrowReset);
    ActionManager::OnOfferAccepted.Attach(this, [this](const OfferDataScriptable& offer) {
        // An offer names its level directly and skips `OnUpgrade`, so it shows no upgrade
        // particle.
        if (offer.OfferType() == UpgradeType::Count) SetPhase(offer.OfferedUpgradeMaxLevel());
    });

    ActionManager::OnChapterFinish.Attach(this, [this] { winConfetti->SetActive(true); });
    GameManager::Instance().GameFail.Attach(this, &Player::FinalMove);
    GameManager::Instance().GameWin.Attach(this, [this] { totalEnemies.clear(); });
}

void Player::AssignProviders() {
    ActionManager::TotalEnemyCount = [this] { return totalEnemyCount; };
    ActionManager::TotalEarnedMoney = [this] { return totalEarnedMoney; };
    ActionManager::KilledEnemyCount = [this] { return killedEnemyCount; };
    ActionManager::SpearTipTransform = [this] { return tips; };
    // The spelled-out reference makes the lambda return the list itself; a plain `auto` would
    // return a copy.
    ActionManager::Enemies = [this]() -> auto& {
        return totalEnemies;
    };
}

void Player::AddCollectedEnemy(const Ref<EnemyBaseController>& enemy) {
    totalEnemies.push_back(enemy);
    ++totalEnemyCount;
}

void Player::RemoveCollectedEnemy(const Ref<EnemyBaseController>& enemy, int earnedMoney) {
    const auto listed = std::ranges::find(totalEnemies, enemy);
    // An enemy that is not listed, such as one reported twice, changes no count.
    if (listed == totalEnemies.end()) return;
    // Read before the erase, because `enemy` is a reference and could refer to the very entry that
    // goes.
    const bool wasKilled = !enemy->baseEntered;
    totalEnemies.erase(listed);
    --totalEnemyCount;
    CheckGameStatus();

    // An enemy that got into the base leaves the tally but earns nothing. Of three added, with one
    // killed and one in the base, `totalEnemyCount` is 1 and `killedEnemyCount` is 1.
    if (!wasKilled) return;
    totalEarnedMoney += earnedMoney;
    ++killedEnemyCount;
}

void Player::CheckGameStatus() {
    GameManager& game = GameManager::Instance();
    if (!totalEnemies.empty() || !game.ExecuteGame() || baseHasFallen) return;
    // An empty field wins only after the last spawn; before that it asks for the next enemies
    // sooner.
    if (ActionManager::IsSpawningFinish()) {
        game.GameWin.Raise();
    } else {
        ActionManager::OnSpeedUpSpawning.Raise();
    }
}

void Player::OnUpgrade(const UpgradeData& upgradeData, bool createParticle) {
    if (createParticle) {
        GameManager::Instance().ParticleManager().GetParticle(
            ParticleType::UpgradeParticle, GetTransform().Position() + UpgradeParticleOffset,
            {.destroyTime = 1});
    }
    if (upgradeData.type == UpgradeType::Range) ActionManager::OnArrowRangeUpgrade.Raise(upgradeData);
    if (upgradeData.type == UpgradeType::Count) SetPhase(upgradeData.level);
}

void Player::SetPhase(int countLevel) {
    // A level past the fourth phase still shows the fourth, and one below the first shows the
    // first.
    ownedPhase = std::clamp(ArrowType{countLevel}, ArrowType::FirstPhase, ArrowType::FourthPhase);
    // A spear in flight keeps its prongs: they are live, and carry what they have skewered.
    if (!isSpearOut) ShowPhase();
}

void Player::OnArrowReset() {
    isSpearOut = false;
    // A phase gained during the flight becomes visible here.
    ShowPhase();
}

void Player::ShowPhase() {
    for (const ArrowPhase& phase : arrowPhaseList) {
        for (const auto& part : phase.phaseObjects) part->Object().SetActive(phase.arrowType == ownedPhase);
    }
}

void Player::FinalMove() {
    // Raised before anything is knocked loose, so that its handlers still find the rig whole.
    ActionManager::OnResetArrowImmediately.Raise();
    // The bow is fetched this late because upgrades replace it. `at` throws on an empty list, so
    // the list needs a first entry even though it is overwritten.
    finalMoveParts.at(0) = ActionManager::BowRenderer()->GetTransform();
    for (const auto& part : finalMoveParts) {
        if (part) KnockOff(part->Object());
    }
    rope->Object().SetActive(false);
}
