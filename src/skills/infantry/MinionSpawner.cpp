/*
 * Keeps a mark on the path node nearest to this object and sends a walking bomb from it. The mark
 * is placed on initialisation and again whenever a wave loads, and is hidden when a wave
 * completes. Activation stores the completion callback first, because Init places the unit and
 * completes at once.
 */
#include "skills/infantry/MinionSpawner.h"

#include "flow/map/PathWalking.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/AudioType.h"
#include "skills/infantry/Minion.h"

namespace {

constexpr float MarkHeight = 0.1f;

}  // namespace

void MinionSpawner::Initilialize() {
    SkillBaseController::Initilialize();
    ActionManager::OnWaveLoaded.Attach(this, &MinionSpawner::PlaceMark);
    ActionManager::OnWaveCompleted.Attach(this, &MinionSpawner::HideMark);
    PlaceMark();
}

void MinionSpawner::PlaceMark() {
    auto& path = ActionManager::MinionPath();
    if (path.empty()) return HideMark();  // No map is loaded: there is no road to stand on.
    // Sorting puts the nearest node at the front of the shared list, which is why the mark takes
    // element 0.
    PathWalking::SortByDistance(path, GetTransform().Position());
    particle->GetTransform().SetPosition(path.at(0)->Position() + Axis::Up * MarkHeight);
    particle->SetActive(true);
}

void MinionSpawner::ActivateSkill(Callback onCompleteCallback) {
    Object().SetActive(true);
    SkillCompletedCallback = std::move(onCompleteCallback);
    Init();
}

void MinionSpawner::Init() {
    SceneObject& minion = GameManager::Instance().PrefabManager().GetMinion();
    minion.GetTransform().SetParent(GetTransform());
    // The position is set after the parent, so the unit stands on the mark wherever its new parent
    // is.
    minion.GetTransform().SetPosition(particle->GetTransform().Position());
    minion.SetActive(true);
    // The unit needs the record before it explodes, since the blast radius is read from it.
    minion.GetComponent<Minion>()->Init(nullptr, skillData);
    OnComplete();
    GameSound::Play(AudioType::Infantry);
}
