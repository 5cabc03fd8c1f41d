/*
 * Sets up a wave's map, raises and sinks its tiles, and hands its special points to decorations
 * and a chest. The first frame themes, gathers and paints the map; if the game is already running,
 * the tiles then rise, and decorations wait for the wave to start. A win leads through
 * AfterInterstitial to CallWave, which sinks the tiles: the tenth moves the game on and the last
 * destroys this object. Decorations and the chest draw on one shared list of points, and a point
 * taken leaves it for good.
 */
#include "flow/map/LevelController.h"

#include "flow/base/BaseController.h"
#include "flow/map/EnvironmentItem.h"
#include "flow/map/TileRows.h"
#include "flow/pickups/CollectableItem.h"
#include "foundation/collections/IEnumerableExt.h"
#include "foundation/collections/ListExt.h"
#include "foundation/enums/EnumExt.h"
#include "foundation/scene/ComponentExt.h"
#include "foundation/scene/TransformExt.h"
#include "foundation/text/StringExt.h"
#include "framework/ads/AfterInterstitial.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelScriptable.h"
#include "framework/managers/EnvironmentManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/scene/ObjectManager.h"
#include "framework/types/AudioType.h"
#include "framework/types/EventMessageType.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

using namespace Varnook;

namespace {

constexpr float animationYValue = 0.45f;  ///< How far a tile rises and sinks.
constexpr float TileSeconds = 0.25f;
// Scales both delays below: at 0.25, rows start 0.03 s apart and neighbours in a row 0.005 s
// apart.
constexpr float TileDelayFactor = 0.25f;
constexpr float RowDelay = 0.12f;
constexpr float InRowDelay = 0.02f;
/// The game moves on when the tenth tile has settled, while the rest are still in motion.
constexpr int LeadingTile = 9;

// With a start level of 5 and a frequency of 3, levels 6 and 9 qualify, while 3 is too early and 7
// is no multiple.
bool IsChestWave() {
    const RemoteManager& remote = RemoteManager::Instance();
    const int level = PrefManager::GetLevel();
    return level >= remote.ChestPanelStartLevel() && level % remote.ChestPanelLevelFrequency() == 0 &&
           PrefManager::CanActivateChest();
}

}  // namespace

// The order matters: the water is chosen by the theme just applied, painting needs the gathered
// tiles, and ShowAtRest needs both the tile renderers and the water. The level's scriptable must
// be set before this runs.
void LevelController::OnFirstFrame() {
    ApplyTheme();
    AddWater();
    CollectMarkers();
    ActionManager::LevelController = [this] { return Ref<LevelController>(this); };
    PublishPaths();
    PaintMap();
    ShowAtRest(true);

    GameManager& game = GameManager::Instance();
    game.GameInit.Raise();
    // On a final giant level the win is not attached, so it does not sink the map.
    if (ActiveLevelFunnelData.levelType != LevelType::FinalGiant)
        game.GameWin.Attach(this, &LevelController::OnGameWin);
    Appear();
}

void LevelController::ApplyTheme() {
    MaterialManager& materials = GameManager::Instance().MaterialManager();
    if (ActiveLevelScriptable->GetRandomColorTheme()) {
        materials.SetNecessaryRandomTheme();
    } else {
        materials.SetNecessaryTheme(ActiveLevelScriptable->ColorTheme());
    }
    BaseController::Instance()->SetBaseMaterial(materials.colorSet.baseGroundMats);
}

void LevelController::AddWater() {
    const ColorTheme theme = GameManager::Instance().MaterialManager().colorSet.colorTheme;
    // The template is found by name, so each theme needs one called "Map water " followed by the
    // theme's own text.
    const Template sea{"Map water " + EnumExt::ToString(theme)};
    water = Instantiate(sea, {.parent = GetTransform()}).GetComponent<MeshRenderer>();
    // Kept so that ShowAtRest can put the moving mesh back after it has swapped in the resting
    // one.
    movingWater = water->mesh;
}

void LevelController::CollectMarkers() {
    spawnGates = GetComponentsInChildren<SpawnGate>();
    ListExt::Sort(spawnGates, [](const Ref<SpawnGate>& gate) { return gate->isSideRoad; });
    groundParts = GetComponentsInChildren<GroundPart>();
    specialPoints = GetComponentsInChildren<SpecialPoint>(true);
    for (const auto& tile : ComponentExt::GetChildrenTransforms(*mapPartsParent)) {
        if (const auto part = tile->Object().GetComponent<MapPart>())
            (part->isDarkPart ? mazePartsDark : mazePartsLight).push_back(tile);
    }
    // Gathers the renderers of roads and ground in one list, which ShowAtRest switches together.
    for (const Points* roads : {&mazePartsDark, &mazePartsLight}) {
        for (const auto& road : *roads) tileRenderers.push_back(road->Object().GetComponent<Renderer>());
    }
    for (const auto& ground : groundParts) tileRenderers.push_back(ground->GetComponent<Renderer>());
}

void LevelController::PublishPaths() {
    // These hand out references to this map's own lists, so whoever asks sees later changes to
    // them and can make some.
    ActionManager::LevelPath = [this]() -> Points& { return pathPoints; };
    ActionManager::MinionPath = [this]() -> Points& { return minionPathPoints; };
    ActionManager::LoopLevelPath = [this]() -> Points& { return loopPathPoints; };
}

void LevelController::PaintMap() {
    const ColorSet& colors = GameManager::Instance().MaterialManager().colorSet;
    for (const auto& tile : mazePartsDark)
        tile->Object().GetComponent<Renderer>()->SetMaterial(colors.mazeColorDark);
    for (const auto& tile : mazePartsLight)
        tile->Object().GetComponent<Renderer>()->SetMaterial(colors.mazeColorLight);
    for (const auto& ground : groundParts) {
        const auto renderer = ground->GetComponent<Renderer>();
        std::vector<MaterialPtr> slots = renderer->SharedMaterials();
        // Top and sides share one material. A ground renderer needs at least two slots, or at()
        // throws; further slots keep what they had.
        slots.at(0) = slots.at(1) = colors.groundColor;
        renderer->SetMaterials(std::move(slots));
    }
    if (restingMap) restingMap->SetMaterials(RestingMapMaterials(colors));
}

std::vector<MaterialPtr> LevelController::RestingMapMaterials(const ColorSet& colors) {
    std::vector<MaterialPtr> slots(4);
    slots[static_cast<int>(RestingMapSlot::DarkRoad)] = colors.mazeColorDark;
    slots[static_cast<int>(RestingMapSlot::LightRoad)] = colors.mazeColorLight;
    // As on a ground tile, whose top and sides have a slot each.
    slots[static_cast<int>(RestingMapSlot::GroundTop)] = colors.groundColor;
    slots[static_cast<int>(RestingMapSlot::GroundSides)] = colors.groundColor;
    return slots;
}

// Swaps the separate tiles for the single resting map, or back. The tiles can only be seen to move
// while atRest is false, so AnimateMap calls this before it starts any tween.
void LevelController::ShowAtRest(bool atRest) {
    for (const auto& tile : tileRenderers) tile->SetEnabled(!atRest);
    if (restingMap) restingMap->SetEnabled(atRest);
    if (water) water->mesh = atRest ? restingWater : movingWater;
}

void LevelController::OnDestroy() {
    tileRenderers.clear();
    restingMap = {};
    water = {};
    restingWater = movingWater = nullptr;
}

// Before the game has started, the map is simply there and is furnished at once. Later maps rise
// first and are furnished when the wave starts.
void LevelController::Appear() {
    if (!GameManager::Instance().IsGameStarted()) {
        CreateLevelEnvironment();
        CreateNecessaryCollectables();
        return;
    }
    AnimateMap(false, TileSeconds, TileDelayFactor);
    ActionManager::OnWaveStarted.Attach(this, &LevelController::CreateLevelEnvironment);
    ActionManager::OnWaveStarted.Attach(this, &LevelController::CreateNecessaryCollectables);
}

Ref<SpecialPoint> LevelController::GetSpecialPoint(SpecialPointType pointType) {
    auto hosts = specialPoints;
    std::erase_if(hosts, [&](const Ref<SpecialPoint>& point) { return !point->Hosts(pointType); });
    if (hosts.empty()) return {};

    const Ref<SpecialPoint> point = IEnumerableExt::RandomAt(hosts);
    // Taken off the list, so that no other decoration or chest is put on the same point.
    std::erase(specialPoints, point);
    point->GetTransform().Rotate({0, 90.f * Random::Range(1, 4), 0});
    return point;
}

std::vector<Ref<SpecialPoint>> LevelController::GetAllSpecialPoint(SpecialPointType pointType) {
    std::vector<Ref<SpecialPoint>> taken;
    // The list is emptied into a temporary before the loop, which lets the points that do not
    // match be pushed back into it without disturbing the iteration.
    for (auto& point : std::exchange(specialPoints, {})) {
        (point->Hosts(pointType) ? taken : specialPoints).push_back(std::move(point));
    }
    return taken;
}

const std::vector<SyncroneWaveData>& LevelController::WaveDatas() const {
    return ActiveLevelScriptable->SyncroneWaveDatas();
}

int LevelController::LevelID() const {
    return StringExt::GetNumericPart(*ActiveLevelScriptable);
}

int LevelController::TotalEnemyCount() const {
    return VarnEnum::WaveEnemyCount(WaveDatas());
}

void LevelController::SetNewWaveData() {
    // Steps on before it compares: from index 0 with three entries, two calls publish the paths
    // again and the third raises the status check.
    if (++waveDataIndex < WaveDatas().size()) {
        PublishPaths();
    } else {
        ActionManager::CheckGameStatus.Raise();
    }
}

void LevelController::OnGameWin() {
    AfterInterstitial(EventMessageType::none, EventMessageType::none, [this] { CallWave(); });
}

void LevelController::CallWave() {
    // Detached first, so another win cannot sink the map twice.
    GameManager::Instance().GameWin.Detach(this, &LevelController::OnGameWin);
    ActionManager::OnWaveCompleted.Raise();
    AnimateMap(true, TileSeconds, TileDelayFactor);
}

LevelController::Points LevelController::MovingTiles() const {
    Points tiles = mazePartsDark;
    tiles.insert(tiles.end(), mazePartsLight.begin(), mazePartsLight.end());
    for (const auto& ground : groundParts) {
        // Base ground stays where it is. For other ground the parent is moved, not the part
        // itself.
        if (!ground->isBaseGround) tiles.emplace_back(ground->GetTransform().Parent());
    }
    return tiles;
}

void LevelController::AnimateMap(bool isGameEndAnim, float tweenTime, float delayMultiplier) {
    const auto objects = ObjectManager::Instance();
    const Points tiles = MovingTiles();
    const int tileCount = static_cast<int>(tiles.size());
    ShowAtRest(false);
    GameSound::Play(isGameEndAnim ? AudioType::MapSink : AudioType::MapRise);
    // Stays set once the map begins to sink, so a rise that ends late cannot bring the resting map
    // back over sinking tiles.
    sinking |= isGameEndAnim;
    if (!isGameEndAnim) risingTiles = tileCount;
    int index = 0;
    int rowIndex = 0;
    for (const Points& row : ShuffledTileRows(tiles)) {
        int indexInRow = 0;
        for (const auto& tile : row) {
            // Lowered first, so the relative move ends where the tile was built: from 0 it drops
            // to -0.45 and rises back to 0.
            if (!isGameEndAnim) tile->SetPosition(tile->Position() + Axis::Down * animationYValue);
            // The fifth row's third tile waits 0.25 * (4 * 0.12 + 2 * 0.02) = 0.13 s. The callback
            // copies the index as it is now, before the increment below, so each tile reports its
            // own place in the order.
            Tween::MoveY(tile, isGameEndAnim ? -animationYValue : animationYValue, tweenTime)
                .Relative()
                .Eased(isGameEndAnim ? objects->gameEndCurve : objects->gameStartCurve)
                .Delay(delayMultiplier * (rowIndex * RowDelay + indexInRow++ * InRowDelay))
                .Unscaled()
                .OnComplete([=, this] { OnTileSettled(isGameEndAnim, index, tileCount); });
            ++index;
        }
        ++rowIndex;
    }
}

void LevelController::OnTileSettled(bool sunk, int index, int tileCount) {
    // Only rising tiles are counted down, and the last of them to settle brings the resting map
    // back.
    if (!sunk && --risingTiles == 0 && !sinking) ShowAtRest(true);
    // A sinking map needs more than ten tiles: the tenth hands the game on, and a different one,
    // the last in order, destroys the map.
    if (index == LeadingTile) {
        sunk ? HandOverToNextWave() : ActionManager::OnWaveLoaded.Raise();
    } else if (sunk && index == tileCount - 1) {
        Destroy(Object());
    }
}

void LevelController::HandOverToNextWave() {
    // This map still exists while its remaining tiles sink. Without these two steps before
    // NextLevel, the next wave's start could furnish it again, or a pending chest could appear on
    // it.
    ActionManager::OnWaveStarted.DetachAll(this);
    chestRun.Abort();
    GameManager::Instance().NextLevel();
}

void LevelController::CreateLevelEnvironment() {
    const auto decorations = GameManager::Instance().EnvironmentManager().GetLevelEnvironments();
    if (!decorations) return;
    for (const EnvironmentData& decoration : *decorations) {
        // Each decoration takes every point that hosts its type, so a point that suits several
        // goes to the earliest in the list.
        for (const auto& point : GetAllSpecialPoint(decoration.type))
            PlaceDecoration(decoration, point->GetTransform());
    }
}

void LevelController::PlaceDecoration(const EnvironmentData& decoration, Transform& point) {
    // Reset before it wakes: a reset afterwards would show it at full size until its pop-in begins.
    Ref<EnvironmentItem> item;
    Scene::Current().Wire([&] {
        item = Instantiate(decoration.itemPrefab, {.parent = point}).GetComponent<EnvironmentItem>();
        TransformExt::Reset(item->GetTransform());
    });
    item->Init(decoration.mats);
    // Nested items are dressed by their own type and not by the decoration's; a type with no
    // materials keeps those of the prefab.
    for (const auto& part : ComponentExt::GetComponentsInChildrenWithoutSelf<EnvironmentItem>(*item)) {
        part->Init(GameManager::Instance().EnvironmentManager().GetEnvironment(part->environmentType).mats);
    }
}

void LevelController::CreateNecessaryCollectables() {
    if (!IsChestWave()) return;
    GameManager& game = GameManager::Instance();
    if (game.IsGameStarted()) {
        ScheduleChest();
    } else {
        // Before play begins the chest's delay must not run yet, so it is counted from the game's
        // start.
        game.GameStart.Attach(this, &LevelController::ScheduleChest);
    }
}

void LevelController::ScheduleChest() {
    // Held in a member so that the handover to the next wave can abort it.
    chestRun =
        Defer(static_cast<float>(RemoteManager::Instance().ChestVisibilityDelay()), [this] { PlaceChest(); });
}

void LevelController::PlaceChest() {
    const Ref<SpecialPoint> point = GetSpecialPoint(SpecialPointType::ChestPoint);
    // Decorations may have taken every point that could host a chest; the wave then goes without
    // one.
    if (!point) return;
    point->Object().SetActive(true);
    const PrefabManager& factory = GameManager::Instance().PrefabManager();
    factory.GetCollectableItem(CollectableItemType::Chest, point->GetTransform()).SpecialPoint = point;
}
