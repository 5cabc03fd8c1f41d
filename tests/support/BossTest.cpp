#include "support/BossTest.h"

#include "flow/base/BaseController.h"
#include "flow/launcher/Player.h"
#include "flow/map/LevelController.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/SkillData.h"

void BossTest::SetUp() {
    StartEmptyWave();
    ActionManager::OnExperienceCollect.Clear();
    ActionManager::OnArrowReset.Attach([this] { ++spearReturns; });
    ActionManager::OnEnemyHitBase.Attach([this](EventMessageType source, float damage) {
        strikes.push_back({source, damage});
        BaseController::Instance()->HealBase(damage);
    });
}

Ref<EnemyBaseController> BossTest::Enter(EnemyType kind) {
    const Vec3 gate = Map().SpawnGates().front()->GetTransform().Position();
    const Ref<EnemyBaseController> boss = Spawn(kind, gate.x, gate.z);
    RunFrames();
    return boss;
}

Ref<EnemyBaseController> BossTest::Enter(EnemyType kind, float x, float z) {
    const Ref<EnemyBaseController> boss = Spawn(kind, x, z);
    boss->SetDestinationPointToClosest();
    RunFrames();
    return boss;
}

void BossTest::Apply(SkillType skill, EnemyBaseController& enemy) {
    static const SkillData data{.skillEffectTime = 0.1f};
    enemy.OnSkillInteract(skill, &data, [skill](EnemyBaseController& target) {
        if (skill == SkillType::Fire) target.FireSkill();
        if (skill == SkillType::Bomb) target.Bomb(Map().GetTransform());
    });
}

void BossTest::ThrowAt(float x) {
    Transform& launcher = Player::Instance()->GetTransform();
    launcher.SetPosition({x, launcher.Position().y, launcher.Position().z});
    const int before = spearReturns;
    Throw();
    EXPECT_TRUE(RunUntil([&] { return spearReturns > before; })) << "The spear never came back";
}

std::vector<Ref<SceneObject>> BossTest::Named(const std::string& name) {
    auto objects = Scene::Objects();
    std::erase_if(objects,
                  [&](const auto& object) { return object->name != name || !object->IsActiveInHierarchy(); });
    return objects;
}

int BossTest::StrikesBy(EventMessageType source) const {
    return static_cast<int>(std::ranges::count(strikes, source, &Strike::source));
}
