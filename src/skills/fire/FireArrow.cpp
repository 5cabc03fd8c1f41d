/*
 * Lights the spear's tip when the skill is armed, drops burning patches while the spear flies out,
 * and puts the tip out when it turns back. The turn ends the dropping but not the timer started by
 * the throw, which completes the skill. Patches are reused: each goes back to `particleList` when
 * it has burnt out, and `TakePatch` draws from there before it creates another.
 */
#include "skills/fire/FireArrow.h"

#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/DeferredCall.h"
#include "skills/fire/EmissionRamp.h"
#include "skills/fire/FireField.h"

namespace {

constexpr float PatchHeight = 0.8f;
constexpr float TrailRampSeconds = 0.5f;

}  // namespace

FireArrow::FireArrow() : ShotSkill(ActionManager::OnFireArrow) {}

void FireArrow::Initilialize() {
    ShotSkill::Initilialize();
    // The patches hang from a holder of their own, because this object rides on the spear's tip
    // and would drag them along.
    SceneObject& holder = SceneObject::Create("FireParticles");
    fireParent = holder.GetTransform();
    fireParent->SetPosition(GetTransform().Position());
    holder.AddComponent<Rigidbody>().constraints = RigidbodyConstraints::FreezeAll;

    Ride(ActionManager::SpearTipTransform());
    particles = trail->GetComponentsInChildren<ParticleSystem>(true);
    // The rates must be read before the first ramp: putting the flame out takes them to 0, and
    // these copies are what relights it.
    for (const auto& system : particles) {
        emissionRateOverTimeList.push_back(system->emission.rateOverTime);
        emissionRateOverDistanceList.push_back(system->emission.rateOverDistance);
    }
}

void FireArrow::Init() {
    isActive = true;
    SetActiveParticle(true);
}

void FireArrow::OnArmed() {
    // A throw that was cut short never turned, and another throw's turn must not put this flame out.
    ActionManager::OnArrowStartToReturn.Detach(this, &FireArrow::OnReturnArrow);
    spell.Stop();
    Init();
    Object().SetActive(true);
}

void FireArrow::Activate() {
    Object().SetActive(true);
    // If the tip is not alight, no patch falls and no sound plays, but the timer below still
    // completes the skill.
    if (isActive) {
        spell = StartSequence(StartSpell());
        GameSound::Play(AudioType::FireTrack);
    }
    ActionManager::OnArrowStartToReturn.Attach(this, &FireArrow::OnReturnArrow);
    Defer(skillData->value, [this] {
        OnComplete();
        Hide();
    });
}

void FireArrow::OnReturnArrow() {
    spell.Stop();
    SetActiveParticle(false);
    isActive = false;
    ActionManager::OnArrowStartToReturn.Detach(this, &FireArrow::OnReturnArrow);
}

Sequence FireArrow::StartSpell() {
    float lastZ = GetTransform().Position().z;
    // Runs until `spell` is stopped. With `lastZ` at 4 and a spacing of 1, the next patch falls
    // once Z passes 5. A spear already at 6.5 still drops just one, and the count goes on from
    // 6.5. Two frames pass after a drop, so a fast spear leaves wider gaps.
    while (true) {
        if (const float z = GetTransform().Position().z; z > lastZ + particlePerUnit) {
            lastZ = z;
            SetParticle();
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

void FireArrow::SetParticle() {
    const Vec3 tip = ActionManager::SpearTipTransform()->Position();
    const Ref<FireField> patch = TakePatch();
    last = patch;
    patch->GetTransform().SetPosition({tip.x, PatchHeight, tip.z});
    // The patch joins the list only after its fade, so one that still burns cannot be taken and
    // moved.
    patch->Init(skillData->skillEffectTime, [this, patch] {
        particleList.push_back(patch);
        patch->Object().SetActive(false);
    });
}

// A new patch is made only when none is idle, so there are never more than have burnt at the same
// time.
Ref<FireField> FireArrow::TakePatch() {
    if (particleList.empty()) {
        const auto created = Instantiate(fireParticle, {.parent = fireParent}).GetComponent<FireField>();
        created->Create();
        return created;
    }
    const Ref<FireField> oldest = particleList.front();
    particleList.erase(particleList.begin());
    return oldest;
}

void FireArrow::SetActiveParticle(bool on) {
    for (std::size_t index = 0; index < particles.size(); ++index) {
        RampEmission(particles[index], &ParticleEmission::rateOverTime,
                     on ? emissionRateOverTimeList[index] : 0, TrailRampSeconds);
        RampEmission(particles[index], &ParticleEmission::rateOverDistance,
                     on ? emissionRateOverDistanceList[index] : 0, TrailRampSeconds);
    }
}
