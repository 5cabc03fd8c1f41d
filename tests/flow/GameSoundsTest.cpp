// The sounds of the game's events, each heard alone in the real scene without music.

#include <functional>

#include <fmt/core.h>

#include "enemies/core/EnemyBaseController.h"
#include "enemies/pangolier/PangolierController.h"
#include "flow/base/BaseController.h"
#include "flow/money/MoneyFlyManager.h"
#include "flow/panels/SettingPanelController.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/saves/PrefManager.h"
#include "skills/arrowrain/FeverSpear.h"
#include "support/GameTest.h"
#include "support/MixProbe.h"
#include "support/Skills.h"

namespace {

// Declared ahead because Event's cause takes the fixture, while the fixture takes Event as its
// parameter.
class GameSoundsTest;

/// An event of the game, and the sound it makes.
struct Event {
    // Also used as the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    AudioType heard;
    /// Runs the frame in which it happens, and any before that it needs.
    std::function<void(GameSoundsTest&)> cause;
    // Negative means lower: -12 is an octave down, and the test then accepts -12.5 to -11.5.
    float semitones = 0;  ///< Above its clip.
};

// GoogleTest finds this through the namespace of Event; without it, a failure would print the
// struct as raw bytes.
void PrintTo(const Event& event, std::ostream* out) {
    *out << event.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from GameTest. The using
// declarations below make inherited helpers public, because the causes are plain lambdas outside
// the class and could not call protected members.
class GameSoundsTest : public GameTest, public testing::WithParamInterface<Event> {
public:
    /// Runs the frame in which `raise` happens.
    void During(const std::function<void()>& raise) {
        raise();
        RunFrames();
    }
    /// Waits until all is quiet again.
    void Settle() { RunSeconds(2); }

    using GameTest::Press;
    using GameTest::RunUntil;
    using GameTest::Spawn;
    using GameTest::Tap;
};

constexpr Vec3 OnTheRoad{0, 0.5f, 8};

/// With no ragdoll blown away: in flames at its last hit.
void Burn(GameSoundsTest& test, EnemyType boss) {
    EnemyBaseController& burnt = test.Spawn(boss, 0, 14);
    // Lets the sounds of its arrival fade before the fatal hit.
    test.Settle();
    // With one health left, the first strike of the fire kills.
    burnt.health = 1;
    test.During([&] { burnt.FireSkill(); });
}

// Each entry gives name, sound, cause and, where it differs from zero, pitch. Recording starts as
// soon as the cause returns, so a cause must end at the frame of its event and let any sound made
// in preparing it fade first.
std::vector<Event> Events() {
    return {
        {"Pull", AudioType::Pull,
         [](GameSoundsTest& test) {
             test.Press({300, 500});
         }},
        {"BaseStruck", AudioType::BaseHit,
         [](GameSoundsTest& test) {
             // Raised directly on the hub, so no enemy is needed that could be heard as well.
             test.During([] { ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, 1); });
         }},
        {"RagdollBlownAway", AudioType::RagdollBlow,
         [](GameSoundsTest& test) {
             EnemyBaseController& enemy = test.Spawn(EnemyType::ChibiEnemy, 0, 14);
             enemy.killEnemyMoney = 0;  // Or a coin would chime with it.
             test.Settle();
             test.During([&] { enemy.OnRevive(); });
         }},
        {"Explosion", AudioType::Explosion,
         [](GameSoundsTest& test) {
             test.During([] {
                 GameManager::Instance().ParticleManager().GetParticle(ParticleType::Explosion1, OnTheRoad,
                                                                       {});
             });
         }},
        {"CoinAtTheCounter", AudioType::Coin,
         [](GameSoundsTest& test) {
             test.During([] {
                 MoneyFlyManager::Instance()->MoneyFly({}, 5, 1, EventMessageType::money,
                                                       EventMessageType::kill_enemy);
             });
         }},
        {"Revive", AudioType::Revive,
         [](GameSoundsTest& test) { test.During([] { ActionManager::OnRevive.Raise(); }); }},
        {"BaseFalls", AudioType::BaseFall,
         [](GameSoundsTest& test) { test.During([] { GameManager::Instance().GameFail.Raise(); }); }},
        {"WaveBanner", AudioType::WaveBanner,
         [](GameSoundsTest& test) { test.During([] { ActionManager::OnWaveLoaded.Raise(); }); }},
        {"PanelOpens", AudioType::PanelOpen,
         [](GameSoundsTest& test) {
             test.During([] { SettingPanelController::Instance()->ActivateSettingPanel(); });
         }},
        {"ButtonInAPanel", AudioType::Button,
         [](GameSoundsTest& test) {
             SettingPanelController::Instance()->ActivateSettingPanel();
             // The panel's opening has a sound of its own, which would otherwise mix with the
             // button's.
             test.Settle();
             test.Tap("VibrateButton");
         }},
        {"PanelCloses", AudioType::PanelClose,
         [](GameSoundsTest& test) {
             SettingPanelController::Instance()->ActivateSettingPanel();
             test.Settle();
             test.During([] { SettingPanelController::Instance()->ClosePopUpButton(); });
         }},
        // Its voice is seven steps of the scale down, an octave.
        {"TheGolemDies", AudioType::BossDeath, [](GameSoundsTest& test) { Burn(test, EnemyType::GolemBoss); },
         -12},
        {"TheToadDies", AudioType::BossDeath,
         [](GameSoundsTest& test) { Burn(test, EnemyType::HeimerdingerBoss); }, 2},
        {"TheGolemWindsUpAtTheBase", AudioType::BossWindUp,
         [](GameSoundsTest& test) {
             // Spawned close to the base, so that it arrives within the wait. The turn of
             // baseEntered marks the frame to record from.
             const EnemyBaseController& golem = test.Spawn(EnemyType::GolemBoss, 0, 3);
             ASSERT_TRUE(test.RunUntil([&] { return golem.baseEntered; }));
         },
         -12},
        // A skill bought in a wave first acts a moment later.
        {"HealthRegen", AudioType::HealthRegen,
         [](GameSoundsTest& test) {
             // A negative heal lowers the base's health, from 100 to 50, say. That leaves
             // regeneration something to restore, and the wait below ends at the first gain.
             BaseController::Instance()->HealBase(-50);
             GrantSkill(SkillType::HealthRegen);
             ASSERT_TRUE(test.RunUntil([] { return BaseController::Instance()->Health() > 50; }));
         }},
        {"ArrowRain", AudioType::ArrowRain,
         [](GameSoundsTest& test) {
             GrantSkill(SkillType::ArrowRain);
             // The first spear to appear shows that the skill has begun to act.
             ASSERT_TRUE(test.RunUntil([] { return static_cast<bool>(Scene::FindFirst<FeverSpear>()); }));
         }},
        {"CoolDown", AudioType::CoolDown,
         [](GameSoundsTest& test) { test.During([] { GrantSkill(SkillType::CoolDown); }); }},
        {"ThePangolierLandsFromItsJump", AudioType::BossLand,
         [](GameSoundsTest& test) {
             // A cast to a reference throws if another type was spawned, so no null check is
             // needed.
             auto& pangolier =
                 dynamic_cast<PangolierController&>(test.Spawn(EnemyType::PangolierBoss, 0, 14));
             // Brings the first jump on quickly.
             pangolier.skillCooldown = 0.1f;
             // Its wind-up lasts until the landing: let go of it early, so that the landing is heard alone.
             ASSERT_TRUE(test.RunUntil([&] { return pangolier.AnimatorController()->HoldsSound(); }));
             pangolier.AnimatorController()->LetGoOfSound();
             // The roll follows the jump, so its start serves as the sign of the landing.
             ASSERT_TRUE(test.RunUntil([&] {
                 return pangolier.AnimatorController()->ActiveAnimationType() == AnimationType::PangolierRoll;
             }));
         },
         4},
    };
}

TEST_P(GameSoundsTest, IsHeardAloneFromTheFrameOfItsEvent) {
    // Music is silenced before the wave starts, so that none of it reaches the recording.
    PrefManager::SetMusic(0);
    StartEmptyWave();
    // Sounds from the start of the wave have to die away, or they would be recorded with the
    // event's own.
    Settle();
    GetParam().cause(*this);
    // Records only a short stretch right after the cause, running frames from the callback, so a
    // sound that starts late does not match.
    const std::vector<float> mix = MixProbe::Record(0.1f, [this] { RunFrames(); });
    const MixProbe::Match match = MixProbe::Find(mix, GetParam().heard);
    const std::string expected = Varnook::EnumExt::ToString(GetParam().heard);
    // A likeness of exactly 0.9 still fails. The search through the other sounds is made only
    // then, to name what was heard instead. The failure is not fatal, so the pitch is checked as
    // well.
    if (match.likeness <= 0.9f) {
        const auto [nearest, heard] = MixProbe::Nearest(mix);
        ADD_FAILURE() << fmt::format(
            "{} should sound like {}, but matches it at {:.2f}; it sounds most like {} "
            "({:.2f}, {:+.1f} semitones)",
            GetParam().name, expected, match.likeness, Varnook::EnumExt::ToString(nearest), heard.likeness,
            heard.semitones);
    }
    // Each play may stray a little from its pitch.
    EXPECT_NEAR(match.semitones, GetParam().semitones, 0.5f) << expected << " in " << GetParam().name;
}

// Events() runs while tests are being registered, before any fixture exists, so its entries may
// touch the game only inside their causes.
INSTANTIATE_TEST_SUITE_P(Events, GameSoundsTest, testing::ValuesIn(Events()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
