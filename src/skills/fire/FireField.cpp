/*
 * Burns for a set time, fades its emission to nothing, then tells its owner through `action` that
 * it can be used again. `Create` records the authored rates once, and `Init` starts each use from
 * them, so one patch can go through the cycle many times.
 */
#include "skills/fire/FireField.h"

#include "enemies/core/EnemyBaseController.h"
#include "foundation/text/StringExt.h"
#include "platform/physics/Collider.h"
#include "skills/fire/EmissionRamp.h"
#include "skills/slots/SkillContact.h"

void FireField::Create() {
    Object().name = Varnook::StringExt::GetUniqueID();
    particles = GetComponentsInChildren<ParticleSystem>();
    col = GetComponent<Collider>();
    for (const auto& system : particles) emissionList.push_back(system->emission.rateOverTime);
}

void FireField::Init(float time, std::function<void()> action) {
    this->time = time;
    Object().SetActive(true);
    col->SetEnabled(true);
    // The last fade left the rates at 0; without this a reused patch would burn without flames.
    for (std::size_t index = 0; index < particles.size(); ++index)
        particles[index]->emission.rateOverTime = emissionList[index];
    StartSequence(Burn(std::move(action)));
}

Sequence FireField::Burn(std::function<void()> action) {
    co_await Seconds(time);
    for (const auto& system : particles)
        RampEmission(system, &ParticleEmission::rateOverTime, 0, fireDeactiveTime);
    Defer(fireDeactiveTime, [this, action] {
        col->SetEnabled(false);
        action();
    });
}

void FireField::OnTriggerEnter(Collider& other) {
    SkillContact::HitEnemy(other, SkillType::Fire, nullptr,
                           [](EnemyBaseController& enemy) { enemy.FireSkill(); });
}
