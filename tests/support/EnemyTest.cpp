/*
 * Starts a wave without spawns, then listens to the game's events and keeps what they report in
 * lists and counters for a test to read. Helpers that run frames, such as those that throw the
 * spear, let these events arrive. The totals grow over the whole test and are not reset.
 */
#include "support/EnemyTest.h"

#include "enemies/core/RagdollEnemy.h"
#include "flow/launcher/Player.h"
#include "flow/map/LevelController.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"

void EnemyTest::SetUp() {
    // First, because it launches the game; the money is then noted before an enemy can earn any.
    StartEmptyWave();
    moneyAtStart = PrefManager::GetMoney();
    ActionManager::OnEnemyRemove.Attach(&listener, [this](const auto& enemy, int money) {
        reports.push_back({enemy, money});
    });
    ActionManager::OnEnemyHitBase.Attach(&listener, [this](auto source, float damage) {
        strikes.push_back({source, damage});
    });
    ActionManager::OnShieldInteract.Attach(&listener, [this] { ++spearBounces; });
    ActionManager::OnArrowReset.Attach(&listener, [this] { ++spearReturns; });
    // Counted in place of the experience bar, whose level-ups would stop the game.
    ActionManager::OnExperienceCollect.Clear();
    ActionManager::OnExperienceCollect.Attach(&listener, [this] { ++orbsArrived; });
}

EnemyBaseController& EnemyTest::Stand(EnemyType type, float x, float z) {
    EnemyBaseController& enemy = Spawn(type, x, z);
    // Stopped before the frames of its pop-in run, so that it does not walk away from its place.
    enemy.speed = 0;
    RunSeconds(0.4f);
    return enemy;
}

void EnemyTest::Hit(EnemyBaseController& enemy, SkillType skill) {
    const SkillData data{.skillType = skill, .skillEffectTime = PoisonSeconds};
    enemy.OnSkillInteract(skill, &data, [skill](EnemyBaseController& target) {
        // Only Fire and Bomb do more here; with another skill the callback leaves the enemy alone.
        if (skill == SkillType::Fire) target.FireSkill();
        if (skill != SkillType::Bomb) return;
        target.Bomb(Map().GetTransform());
        target.FinishSkill(skill);
    });
}

void EnemyTest::ThrowAndWait() {
    // The count grows with each return, so only one later than this throw ends the wait.
    const int before = spearReturns;
    Throw();
    ASSERT_TRUE(RunUntil([&] { return spearReturns > before; }));
    RunFrames();
}

void EnemyTest::ThrowAt(float x) {
    Transform& launcher = Player::Instance()->GetTransform();
    launcher.SetPosition({x, launcher.Position().y, launcher.Position().z});
    ThrowAndWait();
}

bool EnemyTest::Plays(const EnemyBaseController& enemy, AnimationType state) {
    return enemy.AnimatorController()->ActiveAnimationType() == state;
}

std::vector<Ref<SceneObject>> EnemyTest::Named(const std::string& name) {
    auto objects = Scene::Objects();
    // An object that is switched off, or lies under a parent that is, is left out.
    std::erase_if(objects,
                  [&](const auto& object) { return object->name != name || !object->IsActiveInHierarchy(); });
    return objects;
}

int EnemyTest::StrikesBy(EventMessageType source) const {
    return static_cast<int>(std::ranges::count(strikes, source, &Strike::source));
}

int EnemyTest::RagdollCount() {
    return static_cast<int>(Scene::FindAll<RagdollEnemy>().size());
}

int EnemyTest::ExperienceOrbs() {
    RunSeconds(2.5f);
    return orbsArrived;
}

float EnemyTest::MoneyEarned() const {
    return PrefManager::GetMoney() - moneyAtStart;
}
