#include <filesystem>
#include <fstream>

#include "assets/AssetProblems.h"
#include "content/Content.h"
#include "content/ContentCheck.h"
#include "enemies/core/EnemyAnimatorController.h"
#include "foundation/enums/EnumExt.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelScriptable.h"
#include "framework/remote/RemoteValues.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using Check = void (*)(AssetProblems&);

class AssetChecksTest : public EngineTest {
protected:
    AssetChecksTest() { RegisterContent(); }

    static std::vector<std::string> ProblemsOf(Check check) {
        AssetProblems problems;
        check(problems);
        return problems.found;
    }
};

TEST_F(AssetChecksTest, PassEveryCheck) {
    for (const Check check :
         {CheckReferences, CheckLevels, CheckTunings, CheckLevelOrders, CheckSounds, CheckEnemyAnimations})
        EXPECT_THAT(ProblemsOf(check), IsEmpty());
}

TEST_F(AssetChecksTest, EveryTemplateBuildsAndHasItsSprites) {
    const auto readSprites = [](SceneObject& root) {
        for (const auto& image : root.GetComponentsInChildren<Image>(true)) {
            if (image->sprite) image->sprite.NativeSize();
        }
    };
    AssetProblems problems;
    for (const std::string& name : Templates::Names())
        problems.Try([&] { Templates::Inspect({name}, readSprites); });
    engine->LoadScene("Main");
    RunFrames();
    for (const auto& object : Scene::Objects()) {
        if (!object->GetTransform().Parent()) problems.Try([&] { readSprites(*object); });
    }
    EXPECT_THAT(problems.found, IsEmpty());
}

TEST_F(AssetChecksTest, TheDefaultOrderBringsEveryKindOneAtATime) {
    // These come out of their bosses.
    std::set met{EnemyType::GoblinUnit, EnemyType::WormUnit, EnemyType::SpartanSoldier};
    for (const LevelFunnelData& entry : RemoteValues::Read().levelFunnelData) {
        const LevelScriptable level(LevelManager::AssetName(entry));
        const std::size_t metBefore = met.size();
        for (const SyncroneWaveData& group : level.SyncroneWaveDatas()) {
            for (const WaveEnemies& enemies : group.waveEnemies) met.insert(enemies.enemyType);
        }
        EXPECT_LE(met.size() - metBefore, entry.levelType == LevelType::FinalGiant ? 2u : 1u) << level.name;
    }
    EXPECT_THAT(met, testing::UnorderedElementsAreArray(Varnook::EnumExt::Values<EnemyType>()));
}

TEST_F(AssetChecksTest, AFigureThatLacksAStateARowOrAnEventIsNamed) {
    Templates::Register("MoleBoss", [](SceneObject& root) {
        const auto silent = [](AnimationType type) {
            return AnimationState{.name = Varnook::EnumExt::ToString(type),
                                  .clip = AnimationClip::Once(1),
                                  .mode = static_cast<int>(type)};
        };
        root.AddComponent<Animator>(
            AnimationSet::Create({silent(AnimationType::MoleIdle), silent(AnimationType::MoleSniff)}));
        root.AddComponent<EnemyAnimatorController>().animationDatas = {{AnimationType::MoleSniff, 1}};
    });
    const auto problems = ProblemsOf(CheckEnemyAnimations);
    for (const char* problem :
         {"MoleThrow\" is a state that the figure lacks", "MoleIdle\" is a state without a table row",
          "MoleSniff\" has a clip without its event SniffLoopCompleted"})
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr("enemies/MoleBoss.json"), HasSubstr(problem))));
}

/// One file of the assets, spoiled.
struct Damage {
    Check check;
    std::string file;
    std::string before;  ///< Replaced wherever it stands. Empty removes the file.
    std::string after;
    std::string complaint;
};

std::string Replaced(std::string text, const std::string& before, const std::string& after) {
    for (auto at = text.find(before); at != text.npos; at = text.find(before, at + after.size()))
        text.replace(at, before.size(), after);
    return text;
}

std::vector<Damage> Damages() {
    const std::string level = "Levels/StandardLevel 1.json";
    const std::string lastRow = Assets::Load("Levels/StandardLevel 1")["map"].Items().back().String();
    const std::string sameRoads = Replaced(Assets::Read(level), "~", ".");
    const std::string nextLevel = "Levels/StandardLevel 2.json";
    const std::string groups = "\"syncroneWaveDatas\": [";
    const std::string noGroups = "{\"syncroneWaveDatas\": [], \"map\": " +
                                 Assets::Load("Levels/StandardLevel 1")["map"].Value().Dump() + "}";
    return {
        {CheckReferences, "ScriptableManagers/PrefabManager.json", "\"SteelBow\"", "\"TinBow\"",
         "\"arrowDatas[1].bowModelPrefab\" names no template"},
        {CheckReferences, "Skills/Fire.json", "skills/fire", "skills/ember", "\"skillIcon\" names no sprite"},
        {CheckReferences, "Camera.json", "}", "", "Camera.json"},
        {CheckLevelOrders, "Levels/GiantLevel 9.json", "", "", "\"level_funnel\" names it"},
        {CheckLevelOrders, "Levels/StandardLevel 40.json", "", "", "\"loop_level_funnel\" names it"},
        {CheckLevelOrders, nextLevel, Assets::Read(nextLevel), sameRoads,
         "\"map\" has the roads of StandardLevel 1"},
        {CheckLevels, level, Assets::Read(level), noGroups, "\"syncroneWaveDatas\" must hold 1 to 200 items"},
        {CheckLevels, level, groups, groups + "{\"waveEnemies\": []},",
         "[0].waveEnemies\" must hold 1 to 50"},
        {CheckLevels, level, "\"count\": ", "\"count\": -", "count\" must lie between 1 and 1000"},
        {CheckLevels, level, "\"count\": 3", "\"count\": 2000000000", "count\" must lie between 1 and 1000"},
        {CheckLevels, level, "\"count\": 3", "\"count\": 250", "\"syncroneWaveDatas\" holds more than 1000"},
        {CheckLevels, level, "ChibiEnemy", "Chibi", "enemyType\" has the unknown value"},
        {CheckLevels, level, "\"spawnGate\": 0", "\"spawnGate\": 5", "spawnGate\" names no gate"},
        {CheckLevels, level, "spawnGate", "spawnGat", "[0].spawnGat\" is an unknown key"},
        {CheckLevels, level, "\"count\"", "\"cout\"", "[0].cout\" is an unknown key"},
        {CheckLevels, level, "\"getRandomColorTheme\"", "\"spawnrate\"", "\"spawnrate\" is an unknown key"},
        {CheckLevels, level, "\"spawnTime\": 0.2", "\"spawnTime\": 1e30",
         "spawnTime\" must lie between 0 and 180"},
        {CheckLevels, level, "\"spawnRate\": 0.4", "\"spawnRate\": 60",
         "spawnRate\" brings the group's last enemy"},
        {CheckTunings, "Launcher.json", "\"spring\": 1150", "\"spring\": 0", "\"spear.spring\" must lie"},
        {CheckTunings, "Launcher.json", "\"spring\": 1150", "\"spring\": 1",
         "\"spear.spring\" with this mass"},
        {CheckTunings, "Launcher.json", "\"damper\": 0", "\"damper\": 3e38", "\"spear.damper\" must lie"},
        {CheckTunings, "Launcher.json", "\"damper\": 0", "\"damper\": 1000",
         "\"spear.damper\" damps the spring"},
        {CheckTunings, "Launcher.json", "\"mass\": 150", "\"mass\": 0", "\"spear.mass\" must lie"},
        {CheckTunings, "Launcher.json", "\"maxForce\": 11500", "\"maxForce\": 0",
         "\"spear.maxForce\" must lie"},
        {CheckTunings, "Launcher.json", "\"maxForce\": 11500", "\"maxForce\": 100",
         "stronger than the maxForce of the spear in assets/Launcher.json"},
        {CheckTunings, "Launcher.json", "\"maxForce\": 11500", "\"maxForce\": 1e6",
         "\"spear.maxForce\" throws"},
        {CheckTunings, "Launcher.json", "\"tipWidth\"", "\"tipWidht\"",
         "\"spear.tipWidht\" is an unknown key"},
        {CheckTunings, "Launcher.json", "\"sensitivity\": 14.1", "\"sensitivity\": 0",
         "sensitivity\" must lie"},
        {CheckTunings, "Launcher.json", "[-3.25, 3.25]", "[3.25, -3.25]", "lowPhoneBorder[0]\" must lie"},
        {CheckTunings, "Upgrades.json", "\"value\": 6000", "\"value\": 0",
         "\"range.value\" throws the spear 0"},
        {CheckTunings, "Upgrades.json", "\"cost\": 50", "\"cots\": 50", "\"range.cots\" is an unknown key"},
        {CheckTunings, "Upgrades.json", "\"value\": 1,", "\"value\": 0,", "\"income.value\" must lie"},
        {CheckTunings, "Camera.json", "\"pitch\": 46", "\"pitch\": -46",
         "\"pitch\" must lie between 0 and 90"},
        {CheckTunings, "Camera.json", "\"fieldOfView\"", "\"fov\"", "\"fov\" is an unknown key"},
        {CheckTunings, "Scenery.json", "\"roof\"", "\"rof\"", "\"Chapter1.rof\" is an unknown key"},
        {CheckTunings, "Scenery.json", "\"colors\"", "\"colours\"",
         "\"Chapter1.props[0].colours\" is an unknown key"},
        {CheckLevels, level, lastRow + "\"\n", ".......\"\n", "misses the base"},
        {CheckLevels, level, ",\n    \"" + lastRow + "\"\n", "", "\"map\" must have 25 rows"},
        {CheckLevels, level, "G.g", "g.g", "\"map\" must have at least 1 main gate"},
        {CheckLevels, level, "$", ".", "\"map\" must have at least 2 money-holder points"},
        {CheckReferences, "Camera.json", "{", "{" + std::string(2 << 20, ' '),
         "larger than any asset may be"},
        {CheckSounds, "audio/Throw.json", "\"parts\": [", "\"parts\": [{\"length\": 35}, ",
         "audio/Throw.json: \"parts[0].length\" must lie"},
        {CheckSounds, "audio/Throw.json",
         "\"priority\": ", "\"priority\": 1e9, \"unused\": ", "\"priority\" must lie"},
        {CheckSounds, "audio/Throw.json", "\"decay\"", "\"decy\"", "\"parts[0].decy\" is an unknown key"},
        {CheckSounds, "audio/Throw.json", "\"priority\"", "\"prority\"", "\"prority\" is an unknown key"},
        {CheckSounds, "audio/Throw.json", "\"q\"", "\"Q\"", "filter.Q\" is an unknown key"},
        {CheckSounds, "audio/PlayMusic.json", "\"tempo\": 116", "\"tempo\": 1e-9",
         "\"score.tempo\" must lie"},
        {CheckSounds, "audio/TitleMusic.json", "\"bars\": 8", "\"bars\": 5000", "\"score.bars\" must lie"},
        {CheckEnemyAnimations, "enemies/SpartanBoss.json", "\"skillDefaultCooldown\"",
         "\"skillDefaultCooldown\": 0.5, \"unused\"", "must outlast the clip"},
        {CheckEnemyAnimations, "enemies/HeimerdingerBoss.json", "\"defaultSkillCooldown\"",
         "\"defaultSkillCooldown\": 1, \"unused\"", "must outlast a bottle's flight"},
        {CheckEnemyAnimations, "enemies/PiecedBoss.json", "BossCrawl", "BossCreep",
         "\"animationSpeeds.BossCreep\" is a table row without a state"}};
}

TEST_F(AssetChecksTest, DamageIsReportedWithItsFileAndKey) {
    const TemporaryFolder copy;
    fs::copy(Assets::PathOf(""), copy.Path(), fs::copy_options::recursive);
    for (const Damage& damage : Damages()) {
        const std::string sound = Assets::Read(damage.file);
        const fs::path path = copy.Path() / damage.file;
        fs::remove(path);
        if (!damage.before.empty()) std::ofstream(path) << Replaced(sound, damage.before, damage.after);

        const Assets::FolderOverride damagedAssets(copy.Path());
        EXPECT_THAT(ProblemsOf(damage.check),
                    Contains(AllOf(HasSubstr(damage.file), HasSubstr(damage.complaint))));
        std::ofstream(path) << sound;
    }
}

// At launch, what the game will play is read through before play starts: a level far into the campaign too.
TEST_F(AssetChecksTest, TheLaunchCheckTellsThePlayerWhichFileAndKeyIsDamaged) {
    EXPECT_NO_THROW(ContentCheck::All());
    const TemporaryFolder copy;
    fs::copy(Assets::PathOf(""), copy.Path(), fs::copy_options::recursive);
    std::ofstream(copy.Path() / "Levels/GiantLevel 9.json")
        << Replaced(Assets::Read("Levels/GiantLevel 9.json"), "\"spawnGate\"", "\"spawnGat\"");
    const Assets::FolderOverride damagedAssets(copy.Path());
    EXPECT_THAT(
        [] { ContentCheck::All(); },
        testing::ThrowsMessage<AssetError>(AllOf(
            HasSubstr("The game cannot start"),
            HasSubstr(
                "assets/Levels/GiantLevel 9.json: \"syncroneWaveDatas[0].spawnGat\" is an unknown key"))));
}

}  // namespace
