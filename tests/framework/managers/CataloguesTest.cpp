/*
 * Checks the catalogues that turn JSON data and registered templates into particles, bows,
 * enemies, ragdolls, materials and decorations, along with the sorting of screens into device
 * classes. Small catalogues are parsed from text inside the tests, while the in-game tests also
 * use the managers of a launched game. Much of the checking concerns fallbacks: what is used when
 * a row, an option or a chapter is absent, and when that is an error instead.
 */
#include "enemies/core/EnemyBaseController.h"
#include "enemies/core/RagdollEnemy.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/levels/LevelManager.h"
#include "framework/managers/AssetReaders.h"
#include "framework/managers/EnvironmentManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/managers/SystemControlManager.h"
#include "platform/core/Errors.h"
#include "platform/input/Screen.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Errors quote this file name, which the test of bad data looks for.
JsonNode Asset(std::string_view text) {
    return JsonNode::Parse(text, "Test.json");
}

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, ScreensFallIntoDeviceClasses) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet, aboveIphone8;
    };
    const SystemControlManager device;
    // The third screen measures about 2577 pixels across the diagonal, or 25.8 inches at 100 dpi,
    // against 9.7 inches for the tablets. It must still not count as one, so physical size alone
    // cannot decide.
    for (const Case& test : {Case{1536, 2048, 264, true, true}, Case{2048, 1536, 264, true, true},
                             Case{1080, 2340, 100, false, true}, Case{750, 1334, 326, false, false},
                             Case{1125, 2436, 458, false, true}, Case{1000, 1700, 400, false, true}}) {
        SCOPED_TRACE(test.height);
        Screen::SetSize(test.width, test.height);
        Screen::SetDpi(test.dpi);
        EXPECT_EQ(device.IsIpad(), test.tablet);
        EXPECT_EQ(device.AboveIphone8(), test.aboveIphone8);
    }
}

TEST_F(CatalogueTest, AParticleKeepsWhatItsOptionsLeaveOut) {
    // A scale other than 1 in the template shows whether a particle without options keeps it.
    Templates::Register("Debris", [](SceneObject& root) {
        root.GetTransform().SetLocalScale(Vec3(2));
        root.AddComponent<ParticleSystem>();
    });
    const ParticleManager particles(Asset(R"({"particles": ["Debris"]})"));
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    const Color red{1, 0, 0};

    // Default must create nothing: three calls are made, but two effects are expected below.
    particles.GetParticle(ParticleType::Default, {}, {});
    particles.GetParticle(ParticleType::Debris, {1, 2, 3}, {});
    // Sets the options in turn: scale, rotation, parent, lifetime in seconds and material.
    particles.GetParticle(ParticleType::Debris, {},
                          {Vec3(3), {0, 90, 0}, parent, 1, Material::Create("Red", red)});

    const auto effects = Scene::FindAll<ParticleSystem>();
    // An assertion that stops the test, because the lines below index both effects.
    ASSERT_EQ(effects.size(), 2);
    EXPECT_THAT(effects[0]->GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(effects[0]->GetTransform().LocalScale(), IsNear(Vec3(2)));
    EXPECT_EQ(effects[0]->SharedMaterial()->color, Color::White());
    EXPECT_THAT(effects[1]->GetTransform().LocalScale(), IsNear(Vec3(3)));
    // A turn of 90 degrees about the vertical axis takes the forward direction to the right.
    EXPECT_THAT(effects[1]->GetTransform().Forward(), IsNear(Axis::Right));
    EXPECT_EQ(effects[1]->GetTransform().Parent(), &parent);
    EXPECT_EQ(effects[1]->SharedMaterial()->color, red);

    // Just past the one-second lifetime of the second effect. The first was given none and must
    // stay.
    RunSeconds(1.1f);
    EXPECT_TRUE(effects[0]);
    EXPECT_FALSE(effects[1]);
}

TEST_F(CatalogueTest, AnUnlistedRangeLevelGetsTheLastBow) {
    // The bodies are empty because the test looks at nothing but the names of the models.
    for (const char* name : {"Short", "Long"}) Templates::Register(name, [](SceneObject&) {});
    const PrefabManager factory(Asset(R"({"arrowDatas": [{"upgradeLevels": [1, 2], "bowModelPrefab": "Short"},
                                                         {"upgradeLevels": [3], "bowModelPrefab": "Long"}]})"));
    Transform& parent = SceneObject::Create("Launcher").GetTransform();

    EXPECT_EQ(factory.GetArrowData(2, parent).bowModel->name, "Short");
    // Level 99 is in neither row, so the last row serves it.
    EXPECT_EQ(factory.GetArrowData(99, parent).bowModel->name, "Long");
    EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(CatalogueTest, BadDataIsAnErrorThatNamesIt) {
    const PrefabManager empty(Asset("{}"));
    // ThrowsMessage calls what it is given, so the failing call has to be wrapped in a lambda.
    EXPECT_THAT([&] { empty.GetEnemy(EnemyType::MoleBoss, {}, {}); },
                ThrowsMessage<AssetError>(HasSubstr("MoleBoss")));
    EXPECT_THAT([&] { empty.GetArrowData(1, nullptr); }, ThrowsMessage<AssetError>(HasSubstr("arrowDatas")));
    // The message must name the file, the field and the value, so that a bad row can be found from
    // the text alone.
    EXPECT_THAT([] { PrefabManager(Asset(R"({"enemyDatas": [{"enemyType": "Dragon"}]})")); },
                ThrowsMessage<AssetError>(
                    testing::AllOf(HasSubstr("Test.json"), HasSubstr("enemyType"), HasSubstr("Dragon"))));
    EXPECT_THAT([] { ReadMaterial(Asset(R"({"rope": {"color": "red"}})")["rope"]); },
                ThrowsMessage<AssetError>(HasSubstr("rope")));
}

using CatalogueInGameTest = GameTest;

TEST_F(CatalogueInGameTest, AFixedThemeStartsOverWithTheOrderAndARandomOneGoesOn) {
    Launch();
    GameManager::Instance().LevelManager().activeLevelData.chapterIndex = 4;
    MaterialManager& materials = GameManager::Instance().MaterialManager();

    // Leaves the colours on Chapter4, so that the move to Chapter1 below is a visible change.
    materials.SetNecessaryRandomTheme();
    EXPECT_EQ(materials.colorSet.colorTheme, ColorTheme::Chapter4);
    // The chapter asked for ends up in SelectedChapterIndex, while the colour set goes back to
    // Chapter1; the two are meant to differ here.
    materials.SetNecessaryTheme(ColorTheme::Chapter3);
    EXPECT_EQ(materials.colorSet.colorTheme, ColorTheme::Chapter1);
    EXPECT_EQ(materials.SelectedChapterIndex, 3);
    EXPECT_THAT(materials.colorSet.enemyMats, testing::Contains(materials.enemyColor));
}

TEST_F(CatalogueInGameTest, DecorationsAreThoseOfTheColourChapter) {
    Launch();
    EnvironmentManager catalogue(Asset(R"({"environments": [
        {"type": "Skull", "itemPrefab": "Skull", "environmentChapterDatas": [{"chapterIndex": 2, "itemMaterials": ["#000000"]}]},
        {"type": "Grass1", "itemPrefab": "Grass", "environmentChapterDatas": [
            {"chapterIndex": 2, "itemMaterials": ["#000000"]}, {"chapterIndex": 1, "itemMaterials": ["#FFFFFF"]}]}]})"));

    // The colours are those of chapter 1 after the launch. Skull has materials for chapter 2 alone
    // and drops out, while Grass1 lists chapter 1 second and must be matched by index, not by
    // position.
    const auto decorations = catalogue.GetLevelEnvironments().value();

    ASSERT_EQ(decorations.size(), 1);
    EXPECT_EQ(decorations[0].itemPrefab.name, "Grass");
    EXPECT_EQ(decorations[0].mats.at(0)->color, Color::White());
    // Asked for directly, a listed type comes back even without materials for the chapter, whereas
    // a type with no row throws.
    EXPECT_TRUE(catalogue.GetEnvironment(SpecialPointType::Skull).mats.empty());
    EXPECT_THROW(catalogue.GetEnvironment(SpecialPointType::Gate1), AssetError);
    EXPECT_FALSE(EnvironmentManager(Asset("{}")).GetLevelEnvironments());
}

TEST_F(CatalogueInGameTest, ARagdollStandsWhereItsEnemyStood) {
    StartEmptyWave();
    EnemyBaseController& enemy = Spawn(EnemyType::ChibiEnemy, 1, 12);
    // A scale other than 1, so that a ragdoll left at its default size would fail.
    enemy.GetTransform().SetLocalScale(Vec3(1.5f));

    const Transform& ragdoll = GameManager::Instance().PrefabManager().GetRagdoll(enemy).GetTransform();

    EXPECT_THAT(ragdoll.Position(), IsNear(enemy.Position()));
    EXPECT_THAT(ragdoll.Forward(), IsNear(enemy.GetTransform().Forward()));
    EXPECT_THAT(ragdoll.LocalScale(), IsNear(Vec3(1.5f)));
}

// A kind that nothing registers fails here, by its name, rather than when a wave first sends it.
TEST_F(CatalogueInGameTest, EveryKindComesFromItsOwnTemplatesUnlessARowSaysOtherwise) {
    StartEmptyWave();
    const PrefabManager& factory = GameManager::Instance().PrefabManager();
    for (const EnemyType kind : Varnook::EnumExt::Values<EnemyType>()) {
        SCOPED_TRACE(Varnook::EnumExt::ToString(kind));
        EnemyBaseController& enemy = factory.GetEnemy(kind, {}, {});
        EXPECT_EQ(enemy.enemyType, kind);
        // StackBossEnemy borrows the ragdoll of ChibiEnemy; the other kinds use one named after
        // their own object. A new kind that shares a ragdoll needs its own exception here.
        EXPECT_EQ(factory.GetRagdoll(enemy).Object().name, kind == EnemyType::StackBossEnemy
                                                               ? "ChibiEnemy Ragdoll"
                                                               : enemy.Object().name + " Ragdoll");
    }

    const PrefabManager swapped(Asset(
        R"({"enemyDatas": [{"enemyType": "EnemyGiant", "enemyPrefab": "EnemyFast", "enemyRagdollPrefab": "x"}]})"));
    // The row replaces the template, so asking for EnemyGiant yields an EnemyFast. A kind without
    // a row still comes from its own template.
    EXPECT_EQ(swapped.GetEnemy(EnemyType::EnemyGiant, {}, {}).enemyType, EnemyType::EnemyFast);
    EXPECT_EQ(swapped.GetEnemy(EnemyType::ChibiEnemy, {}, {}).enemyType, EnemyType::ChibiEnemy);
}

TEST_F(CatalogueInGameTest, ExperienceIsReadFromTemplatesWithoutCreatingEnemies) {
    Launch();
    const std::vector<SyncroneWaveData> groups{{.waveEnemies = {{EnemyType::EnemyGiant, 3}}}};

    const int experience = VarnEnum::CalculateWaveExperience(groups);

    // Must come before the Spawn below, which puts an enemy into the scene.
    EXPECT_TRUE(Scene::FindAll<EnemyBaseController>().empty());
    // Without this, a template read as 0 would pass the next check if the spawned enemy also had
    // 0.
    EXPECT_GT(experience, 0);
    EXPECT_EQ(experience, 3 * Spawn(EnemyType::EnemyGiant, 0, 12).experienceValue);
}

}  // namespace
