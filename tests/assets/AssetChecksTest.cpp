/*
 * Runs the asset checks against two sets of files: the real assets, in which they must find
 * nothing, and a temporary copy with one file at a time spoiled, in which they must name that file
 * and the key. The fixture registers the content first, because the checks build templates. A
 * FolderOverride turns asset reads to the copy until its scope ends, so sound text has to be read
 * before it starts. The last two tests treat ContentCheck::All and the template warm-up in the
 * same way, but there the damage must end in an exception instead of a list of problems.
 */
#include <filesystem>
#include <fstream>

#include "assets/AssetProblems.h"
#include "content/Content.h"
#include "content/ContentCheck.h"
#include "content/TemplateWarmUp.h"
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

// Registers the content before each test and keeps the names that the registration returns.
// EngineTest is constructed before `tuned`, so the registration runs after the base's constructor.
class AssetChecksTest : public EngineTest {
protected:
    AssetChecksTest() : tuned(RegisterContent()) {}

    // Each call starts with an empty list, so the findings of one check never mix with those of
    // another. Only an AssetError thrown inside Try ends up in the list; any other exception
    // leaves this function and fails the test.
    static std::vector<std::string> ProblemsOf(Check check) {
        AssetProblems problems;
        check(problems);
        return problems.found;
    }

    // The warm-up test passes these names to ContentCheck::Tuning and takes their count as the
    // number of frames to run.
    std::vector<std::string> tuned;
};

TEST_F(AssetChecksTest, PassEveryCheck) {
    // EXPECT_THAT does not stop at a failure, so one run shows the problems of all seven checks.
    for (const Check check : {CheckReferences, CheckLevels, CheckWorldTunings, CheckLevelOrders, CheckSounds,
                              CheckEnemyAnimations, CheckTemplateTunings})
        EXPECT_THAT(ProblemsOf(check), IsEmpty());
}

// Goes beyond CheckReferences, which looks only at names in the JSON files: here the sprites are
// reached through the images of built objects, whatever gave them their sprite.
TEST_F(AssetChecksTest, EveryTemplateBuildsAndHasItsSprites) {
    const auto readSprites = [](SceneObject& root) {
        for (const auto& image : root.GetComponentsInChildren<Image>(true)) {
            // An image may have no sprite, which is no problem. The size itself is dropped; the
            // call is made so that a sprite that cannot be read throws here, inside the caller's
            // Try.
            if (image->sprite) image->sprite.NativeSize();
        }
    };
    AssetProblems problems;
    // One Try for each template, so that a template that fails to build does not keep the later
    // ones from being looked at.
    for (const std::string& name : Templates::Names())
        problems.Try([&] { Templates::Inspect({name}, readSprites); });
    engine->LoadScene("Main");
    RunFrames();
    for (const auto& object : Scene::Objects()) {
        // readSprites searches the children itself, so only the roots are handed to it. Starting
        // from each object would read an image once for itself and once for each ancestor: one
        // that lies two levels below its root would be read, and reported, three times.
        if (!object->GetTransform().Parent()) problems.Try([&] { readSprites(*object); });
    }
    EXPECT_THAT(problems.found, IsEmpty());
}

// Plays through the default order on paper. `met` gathers the kinds seen so far, and its growth
// over one level is the number of kinds that are new there.
TEST_F(AssetChecksTest, TheDefaultOrderBringsEveryKindOneAtATime) {
    // These come out of their bosses.
    std::set met{EnemyType::GoblinUnit, EnemyType::WormUnit, EnemyType::SpartanSoldier};
    for (const LevelFunnelData& entry : RemoteValues::Read().levelFunnelData) {
        const LevelScriptable level(LevelManager::AssetName(entry));
        // A set ignores what it already holds, so a kind that came in an earlier level adds
        // nothing. If 5 kinds are known and a level brings one of them and two others, the size
        // goes from 5 to 7 and the difference is 2: enough for a FinalGiant level, one too many
        // for any other. The set never shrinks, so the unsigned difference cannot wrap.
        const std::size_t metBefore = met.size();
        for (const SyncroneWaveData& group : level.SyncroneWaveDatas()) {
            for (const WaveEnemies& enemies : group.waveEnemies) met.insert(enemies.enemyType);
        }
        EXPECT_LE(met.size() - metBefore, entry.levelType == LevelType::FinalGiant ? 2u : 1u) << level.name;
    }
    // The three kinds that start in `met` pass here without a level of their own. For the same
    // reason a level that does use one of them is not charged with a new kind.
    for (const EnemyType kind : Varnook::EnumExt::Values<EnemyType>())
        EXPECT_TRUE(met.contains(kind))
            << Varnook::EnumExt::ToString(kind) << " comes in no level of the default order";
}

TEST_F(AssetChecksTest, AFigureThatLacksAStateARowOrAnEventIsNamed) {
    // This figure has three faults, one for each message expected below: it has no MoleThrow
    // state, its MoleIdle state has no row in the table, and the clip of MoleSniff carries no
    // event.
    Templates::Register("MoleBoss", [](SceneObject& root) {
        // Builds a state that is named and numbered after its enum value. No event is added to its
        // clip, which is what the third message needs.
        const auto silent = [](AnimationType type) {
            return AnimationState{.name = Varnook::EnumExt::ToString(type),
                                  .clip = AnimationClip::Once(1),
                                  .mode = static_cast<int>(type)};
        };
        root.AddComponent<Animator>(
            AnimationSet::Create({silent(AnimationType::MoleIdle), silent(AnimationType::MoleSniff)}));
        // The single row belongs to MoleSniff, so that state is complete but for its event, and
        // MoleIdle is left without a row.
        root.AddComponent<EnemyAnimatorController>().animationDatas = {{AnimationType::MoleSniff, 1}};
    });
    const auto problems = ProblemsOf(CheckEnemyAnimations);
    // Each text must stand in the same entry as the file's name, so a like problem of another
    // figure does not count. The texts begin in the middle of a quoted name and leave open what
    // comes before it.
    for (const char* problem :
         {"MoleThrow\" is a state that the figure lacks", "MoleIdle\" is a state without a table row",
          "MoleSniff\" has a clip without its event SniffLoopCompleted"})
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr("enemies/MoleBoss.json"), HasSubstr(problem))));
}

/// One file of the assets, spoiled.
struct Damage {
    // The only check that is run on this damage.
    Check check;
    // Relative to the assets folder and with its extension, since it serves as a path in the copy
    // and as a text to find in the message.
    std::string file;
    std::string before;  ///< Replaced wherever it stands. Empty removes the file.
    std::string after;
    // A part of the expected message. The path of a key may be cut at the front, as in
    // "[0].waveEnemies".
    std::string complaint;
};

// Replaces each place where `before` stands and returns the text unchanged if there is none. The
// search goes on behind the inserted text, so `after` may contain `before`: "count": 3 becomes
// "count": -3 once, not again and again. An empty `before` would be found at every position and
// the loop would not end, so callers must keep it out. Text is matched, not values: replacing
// "count": 3 would also hit the start of "count": 30.
std::string Replaced(std::string text, const std::string& before, const std::string& after) {
    for (auto at = text.find(before); at != text.npos; at = text.find(before, at + after.size()))
        text.replace(at, before.size(), after);
    return text;
}

// Several cases are made from the text of the real assets, so this must be called while no
// override to a damaged folder is active.
std::vector<Damage> Damages() {
    const std::string level = "Levels/StandardLevel 1.json";
    // The bottom row of the map, without quotes. Some cases below find it in the file to alter it
    // or to drop it.
    const std::string lastRow = Assets::Load("Levels/StandardLevel 1")["map"].Items().back().String();
    // The text differs from the real level but the roads do not. Put in place of StandardLevel 2,
    // it shows that the check compares roads and not drawings.
    const std::string sameRoads = Replaced(Assets::Read(level), "~", ".");
    const std::string nextLevel = "Levels/StandardLevel 2.json";
    // The opening of the list of groups. A case that repeats it and adds an item puts that item at
    // index 0.
    const std::string groups = "\"syncroneWaveDatas\": [";
    // Keeps the real map, so that the empty list of groups is what is wrong with this level.
    const std::string noGroups = "{\"syncroneWaveDatas\": [], \"map\": " +
                                 Assets::Load("Levels/StandardLevel 1")["map"].Value().Dump() + "}";
    // Each `before` has to match the text of the real file to the letter, spaces included. When an
    // asset is tuned, say "spring": 1150 to another value, its cases here must follow: otherwise
    // nothing is replaced, the file stays sound and the expected complaint does not come. An entry
    // with an empty `before` removes its file, and its `after` is not used.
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
        {CheckWorldTunings, "Launcher.json", "\"spring\": 1150", "\"spring\": 0",
         "\"spear.spring\" must lie"},
        {CheckWorldTunings, "Launcher.json", "\"spring\": 1150", "\"spring\": 1",
         "\"spear.spring\" with this mass"},
        {CheckWorldTunings, "Launcher.json", "\"damper\": 0", "\"damper\": 3e38",
         "\"spear.damper\" must lie"},
        {CheckWorldTunings, "Launcher.json", "\"damper\": 0", "\"damper\": 1000",
         "\"spear.damper\" damps the spring"},
        {CheckWorldTunings, "Launcher.json", "\"mass\": 150", "\"mass\": 0", "\"spear.mass\" must lie"},
        {CheckWorldTunings, "Launcher.json", "\"maxForce\": 11500", "\"maxForce\": 0",
         "\"spear.maxForce\" must lie"},
        {CheckWorldTunings, "Launcher.json", "\"maxForce\": 11500", "\"maxForce\": 100",
         "stronger than the maxForce of the spear in assets/Launcher.json"},
        {CheckWorldTunings, "Launcher.json", "\"maxForce\": 11500", "\"maxForce\": 1e6",
         "\"spear.maxForce\" throws"},
        {CheckWorldTunings, "Launcher.json", "\"tipWidth\"", "\"tipWidht\"",
         "\"spear.tipWidht\" is an unknown key"},
        {CheckWorldTunings, "Launcher.json", "\"sensitivity\": 14.1", "\"sensitivity\": 0",
         "sensitivity\" must lie"},
        {CheckWorldTunings, "Launcher.json", "[-3.25, 3.25]", "[3.25, -3.25]",
         "lowPhoneBorder[0]\" must lie"},
        {CheckWorldTunings, "Upgrades.json", "\"value\": 6000", "\"value\": 0",
         "\"range.value\" throws the spear 0"},
        {CheckWorldTunings, "Upgrades.json", "\"cost\": 50", "\"cots\": 50",
         "\"range.cots\" is an unknown key"},
        {CheckWorldTunings, "Upgrades.json", "\"value\": 1,", "\"value\": 0,", "\"income.value\" must lie"},
        {CheckWorldTunings, "Camera.json", "\"pitch\": 46", "\"pitch\": -46",
         "\"pitch\" must lie between 0 and 90"},
        {CheckWorldTunings, "Camera.json", "\"fieldOfView\"", "\"fov\"", "\"fov\" is an unknown key"},
        {CheckWorldTunings, "Scenery.json", "\"roof\"", "\"rof\"", "\"Chapter1.rof\" is an unknown key"},
        {CheckWorldTunings, "Scenery.json", "\"colors\"", "\"colours\"",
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
        {CheckEnemyAnimations, "enemies/SpartanBoss.json", "\"skillDefaultCooldown\": 6.5",
         "\"skillDefaultCooldown\": 0.5", "must outlast the clip"},
        {CheckEnemyAnimations, "enemies/HeimerdingerBoss.json", "\"defaultSkillCooldown\": 7",
         "\"defaultSkillCooldown\": 1", "must outlast a bottle's flight"},
        // Counts that would eat the memory or the time of a wave, speeds that never arrive, rates that stall.
        {CheckTemplateTunings, "enemies/GoblinBoss.json", "\"goblinAmount\": 3",
         "\"goblinAmount\": 2147483647", "\"barrel.goblinAmount\" must lie"},
        {CheckTemplateTunings, "enemies/EnemyWizard.json", "\"skeletonCount\": 4", "\"skeletonCount\": 10000",
         "\"skeletonCount\" must lie"},
        {CheckTemplateTunings, "enemies/WormBoss.json", "\"wormUnitAmount\": 3", "\"wormUnitAmount\": 10000",
         "\"wormUnitAmount\" must lie"},
        {CheckTemplateTunings, "enemies/StackBossEnemy.json", "\"figures\": 8", "\"figures\": 2147483647",
         "\"figures\" must lie"},
        {CheckTemplateTunings, "enemies/WormBoss.json", "\"WormBossWalk\": 0.1", "\"WormBossWalk\": 1e8",
         "\"animationSpeeds.WormBossWalk\" must lie"},
        {CheckTemplateTunings, "enemies/EnemyFast.json", "\"speed\": 6.2", "\"speed\": -1",
         "\"speed\" must lie"},
        {CheckTemplateTunings, "enemies/SlimyBoss.json", "\"speed\": 2.3", "\"speed\": 0",
         "\"segments[0].speed\" must lie"},
        {CheckTemplateTunings, "enemies/SlimyBoss.json", "\"trailTime\": 2,", "\"trailTime\": 1e9,",
         "\"segments[0].trailTime\" must lie"},
        {CheckTemplateTunings, "enemies/GolemBoss.json", "\"stoneSpeed\": 2.6", "\"stoneSpeed\": 0",
         "\"stone.stoneSpeed\" must lie"},
        {CheckTemplateTunings, "enemies/GoblinBoss.json", "\"attackRate\": 5", "\"attackRate\": 0",
         "\"attackRate\" must lie"},
        {CheckTemplateTunings, "enemies/HeimerdingerBoss.json", "[-2, 2]", "[2, -2]",
         "\"levelBounds\" must not end before it starts"},
        {CheckTemplateTunings, "enemies/Ragdolls.json", "\"mass\": 18", "\"mass\": 1e30",
         "\"trunk.mass\" must lie"},
        {CheckTemplateTunings, "Skills/Orb.json", "\"count\": 2", "\"count\": 100000",
         "\"skillData.count\" must lie"},
        {CheckTemplateTunings, "Skills/SpikeLog.json", "\"offsetBetweenSpikes\": 0.4",
         "\"offsetBetweenSpikes\": 1e-9", "\"offsetBetweenSpikes\" must lie"},
        {CheckTemplateTunings, "Skills/Lightning.json", "\"lerpAmount\": 1.1", "\"lerpAmount\": 1e-30",
         "\"lerpAmount\" must lie"},
        // A misspelt key, which would otherwise be read as absent.
        {CheckTemplateTunings, "enemies/ChibiEnemy.json", "\"speed\"", "\"sped\"",
         "\"sped\" is an unknown key"},
        {CheckTemplateTunings, "enemies/GolemBoss.json", "\"torqueAmount\"", "\"torque\"",
         "\"stone.torque\" is an unknown key"},
        {CheckTemplateTunings, "enemies/EnemyWizard.json", "\"torqueAmount\"", "\"torque\"",
         "\"stoneParts.torque\" is an unknown key"},
        {CheckTemplateTunings, "enemies/SlimyBoss.json", "\"blobDistance\": 1.3", "\"blobDistanse\": 1.3",
         "\"segments[0].blobDistanse\" is an unknown key"},
        {CheckTemplateTunings, "enemies/PiecedBossArmor.json", "\"Noggin\"", "\"Noggen\"",
         "\"pieceHealth.Noggen\" names no piece"},
        {CheckTemplateTunings, "enemies/Ragdolls.json", "\"swingLimit\": 35", "\"swing\": 35",
         "\"head.swing\" is an unknown key"},
        {CheckTemplateTunings, "Skills/Fire.json", "\"value\": 2", "\"vaule\": 2",
         "\"skillData.vaule\" is an unknown key"},
        {CheckTemplateTunings, "Skills/Orb.json", "\"radius\"", "\"radious\"",
         "\"radious\" is an unknown key"},
        {CheckTemplateTunings, "Skills/Freeze.json", "\"skillBoxText\"", "\"skillBoxTitle\"",
         "\"skillBoxTitle\" is an unknown key"},
        {CheckEnemyAnimations, "enemies/PiecedBoss.json", "BossCrawl", "BossCreep",
         "\"animationSpeeds.BossCreep\" is a table row without a state"}};
}

TEST_F(AssetChecksTest, DamageIsReportedWithItsFileAndKey) {
    // One copy serves all the cases, since copying the folder for each would cost much more. The
    // real assets are only read.
    const TemporaryFolder copy;
    fs::copy(Assets::PathOf(""), copy.Path(), fs::copy_options::recursive);
    for (const Damage& damage : Damages()) {
        // Read before the override below exists, so this is the real file's text. It is both the
        // source of the damage and what is put back afterwards.
        const std::string sound = Assets::Read(damage.file);
        const fs::path path = copy.Path() / damage.file;
        // A case with an empty `before` stops here and leaves the file missing. Replaced must not
        // be called for it, as it would not return.
        fs::remove(path);
        // The unnamed stream is closed at the end of this statement, so the whole text is in the
        // file before the check opens it.
        if (!damage.before.empty()) std::ofstream(path) << Replaced(sound, damage.before, damage.after);

        // Ends with this round of the loop, so that the next round reads its sound text from the
        // real assets again.
        const Assets::FolderOverride damagedAssets(copy.Path());
        // One entry must name both the file and the complaint. Further entries are allowed,
        // because one damage may break more than one rule.
        EXPECT_THAT(ProblemsOf(damage.check),
                    Contains(AllOf(HasSubstr(damage.file), HasSubstr(damage.complaint))));
        // Also brings back a file that was removed. Without this the damages would pile up, and a
        // later case could be reported for the wrong reason.
        std::ofstream(path) << sound;
    }
}

// At launch, what the game will play is read through before play starts: a level far into the campaign too.
TEST_F(AssetChecksTest, TheLaunchCheckTellsThePlayerWhichFileAndKeyIsDamaged) {
    // Shows that the undamaged assets pass, so the exception below is owed to the renamed key.
    EXPECT_NO_THROW(ContentCheck::All());
    const TemporaryFolder copy;
    fs::copy(Assets::PathOf(""), copy.Path(), fs::copy_options::recursive);
    // The stream empties the copy's file before Read is called, since the left side of << is
    // evaluated first. Read must therefore still go to the real assets, and the override may start
    // only after this statement.
    std::ofstream(copy.Path() / "Levels/GiantLevel 9.json")
        << Replaced(Assets::Read("Levels/GiantLevel 9.json"), "\"spawnGate\"", "\"spawnGat\"");
    const Assets::FolderOverride damagedAssets(copy.Path());
    // The key is renamed in every group of the level, and the message is expected to name it in
    // the first one, index 0.
    EXPECT_THAT(
        [] { ContentCheck::All(); },
        testing::ThrowsMessage<AssetError>(AllOf(
            HasSubstr("The game cannot start"),
            HasSubstr(
                "assets/Levels/GiantLevel 9.json: \"syncroneWaveDatas[0].spawnGat\" is an unknown key"))));
}

// An enemy's, a boss's or a skill's file is read by its template, which the warm-up builds first of all: a
// damaged one ends the game, naming the file and key, before its wave can be met.
TEST_F(AssetChecksTest, TheWarmUpEndsTheGameOnADamagedEnemyOrSkillFile) {
    // The names cover enemies, ragdolls, thrown things and skills. The map of a level is not among
    // them.
    EXPECT_THAT(tuned, AllOf(Contains("ChibiEnemy"), Contains("GoblinBoss Ragdoll"), Contains("Barrel"),
                             Contains("Skill Orb"), testing::Not(Contains("StandardLevel 1 Map"))));
    // With the real assets the same names pass, so a failure below comes from the damage.
    EXPECT_NO_THROW(ContentCheck::Tuning(tuned));
    const TemporaryFolder copy;
    fs::copy(Assets::PathOf(""), copy.Path(), fs::copy_options::recursive);
    for (const auto& [file, before, after, complaint] : std::vector<std::array<std::string, 4>>{
             {"enemies/EnemyFast.json", "\"speed\": 6.2", "\"speed\": -1", "\"speed\" must lie"},
             {"enemies/GoblinBoss.json", "\"goblinAmount\": 3", "\"goblinAmount\": 2147483647",
              "\"barrel.goblinAmount\" must lie"},
             {"Skills/Orb.json", "\"radius\"", "\"radious\"", "\"radious\" is an unknown key"}}) {
        const std::string intact = Assets::Read(file);
        // Only this file of the copy differs from the real assets while the round lasts.
        std::ofstream(copy.Path() / file) << Replaced(intact, before, after);
        const Assets::FolderOverride damagedAssets(copy.Path());
        // The engine starts anew while the override is active, and the content is registered again
        // after it, so the templates are built from the damaged copy and not left over from the
        // fixture's set-up.
        RestartEngine();
        TemplateWarmUp::Begin(RegisterContent());
        // As many frames as there are names let the warm-up reach the damaged template wherever it
        // stands in the list. Here a FatalError is expected, not the AssetError of the launch
        // check, and its message must still carry the file and the complaint.
        EXPECT_THAT([&] { RunFrames(static_cast<int>(tuned.size())); },
                    testing::ThrowsMessage<FatalError>(
                        AllOf(HasSubstr("The game cannot start"), HasSubstr(file), HasSubstr(complaint))));
        // Mends the file, so that the next round has one damaged file again.
        std::ofstream(copy.Path() / file) << intact;
    }
    // The overrides ended with their rounds, so this warm-up reads the real assets. One frame more
    // than there are names takes it past the last of them, and nothing may be thrown on the way.
    RestartEngine();
    TemplateWarmUp::Begin(RegisterContent());
    EXPECT_NO_THROW(RunFrames(static_cast<int>(tuned.size()) + 1));
}

}  // namespace
