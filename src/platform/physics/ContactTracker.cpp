/*
 * Turns the movement of one physics step into OnTriggerEnter calls. BeginStep, before the bodies
 * move, notes a starting centre for each swept collider that has none; ReportNewContacts,
 * afterwards, measures how far each has travelled, sweeps the triggers against the other volumes
 * and reports the pairs that were not touching after the last step. Contacts are handled in the
 * order in which they happened within the step, because a callback may turn a body back and so
 * cancel later ones. Serials identify the colliders throughout, since a callback may also switch
 * colliders off.
 */
#include "platform/physics/ContactTracker.h"

#include <tuple>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/solver/Sweep.h"
#include "platform/scene/Callbacks.h"

namespace {

void Tell(const Ref<Collider>& own, const Ref<Collider>& other) {
    const Ref<SceneObject> hearer = own->listener ? own->listener : Ref<SceneObject>(own->Object());
    // By index, because a callback may add components.
    for (std::size_t index = 0; index < hearer->Components().size(); ++index) {
        const Ref<Component> component = hearer->Components()[index];
        // Checked again for each component, because the callback before it may have destroyed a
        // collider or begun to leave the scene.
        if (IsSceneLeaving() || !own || !other) return;
        if (component->IsRunning()) RunGuarded(component.Get(), [&] { component->OnTriggerEnter(*other); });
    }
}

}  // namespace

void ContactTracker::BeginStep() {
    std::erase_if(sweepStarts, [this](const SweepStart& start) {
        const Collider* collider = colliders.Find(start.serial);
        return !collider || !collider->isSwept;
    });
    for (const auto& [collider, serial] : colliders) {
        // An existing start is kept: it holds the centre measured in the last step, so movement
        // made between steps is swept as well.
        if (collider->isSwept && !FindSweepStart(serial)) {
            sweepStarts.push_back({serial, collider->Placed().center});
        }
    }
}

ContactTracker::SweepStart* ContactTracker::FindSweepStart(std::uint32_t serial) {
    const auto found = std::ranges::find(sweepStarts, serial, &SweepStart::serial);
    return found == sweepStarts.end() ? nullptr : &*found;
}

void ContactTracker::ReportNewContacts() {
    MeasureVolumes();
    FindContacts();
    for (const Contact& contact : contacts) {
        // Report may set `cancelled` on contacts further down this list but never adds any, so the
        // loop stays valid.
        if (!contact.cancelled && !std::ranges::binary_search(touching, contact.pair)) Report(contact);
    }

    touching.clear();
    for (const Contact& contact : contacts) {
        if (!contact.cancelled) touching.push_back(contact.pair);
    }
    // The contacts came in order of time, but the binary search above needs the pairs in their own
    // order.
    std::ranges::sort(touching);
}

void ContactTracker::MeasureVolumes() {
    volumes.clear();
    for (const auto& [collider, serial] : colliders) {
        if (collider->Object().layer == Layers::Debris) continue;
        PlacedShape placed = collider->Placed();
        Bounds reach = placed.WorldBounds();
        Vec3 travel;
        if (SweepStart* start = collider->isSwept ? FindSweepStart(serial) : nullptr) {
            travel = placed.center - start->center;
            // One swap does two jobs: the volume begins at the old centre, and the new centre is
            // stored for the next step. From 0 to 3, the travel is 3, the volume starts at 0 and 3
            // is kept.
            std::swap(placed.center, start->center);
            reach.Encapsulate(placed.WorldBounds());
        }
        volumes.push_back({reach, serial, collider->isTrigger, collider, placed, travel});
    }
}

// Triggers are few, so each is held against every other volume.
void ContactTracker::FindContacts() {
    contacts.clear();
    for (const Volume& trigger : volumes) {
        if (!trigger.isTrigger) continue;
        for (const Volume& other : volumes) {
            // Two triggers meet twice in these loops. With serials 4 and 7 the pair is tested only
            // while 4 is the outer one; equality skips a trigger against itself.
            const bool alreadyTested = other.isTrigger && other.serial <= trigger.serial;
            if (!alreadyTested && Overlap(trigger.reach, other.reach)) Test(trigger, other);
        }
    }
    std::ranges::sort(contacts, {},
                      [](const Contact& contact) { return std::tie(contact.share, contact.pair); });
}

void ContactTracker::Test(const Volume& first, const Volume& second) {
    if (&first.collider->Object() == &second.collider->Object()) return;
    // The second is held still and the first takes the relative travel: 3 against 1 in the same
    // direction is swept as 2.
    const auto touch = Sweep(first.start, first.travel - second.travel, second.start);
    if (!touch) return;
    const Volume& mover = LengthSquared(first.travel) >= LengthSquared(second.travel) ? first : second;
    contacts.push_back({touch->share, std::minmax(first.serial, second.serial), mover.serial, mover.travel});
}

void ContactTracker::Report(const Contact& contact) {
    const Ref<Collider> first = colliders.Find(contact.pair.first);
    const Ref<Collider> second = colliders.Find(contact.pair.second);
    if (!first || !second) return;

    const auto body = colliders.Find(contact.mover)->GetComponentInParent<Rigidbody>();
    // Read afresh on each call, so that a velocity changed by the callbacks shows up as a change
    // of sign.
    const auto heading = [&] { return body ? glm::dot(body->Velocity(), contact.travel) : 0; };
    const bool wasAdvancing = heading() > 0;
    Tell(first, second);
    Tell(second, first);
    if (wasAdvancing && heading() < 0) CutSweepShort(*body, contact);
}

void ContactTracker::CutSweepShort(Rigidbody& body, const Contact& turningPoint) {
    Transform& carrier = body.GetTransform();
    // With a travel of 4 and a share of 0.25, the body went 3 too far and is put back by 3.
    const Vec3 overshoot = turningPoint.travel * (1 - turningPoint.share);
    carrier.SetPosition(carrier.Position() - overshoot);

    for (SweepStart& start : sweepStarts) {
        const Collider* carried = colliders.Find(start.serial);
        if (!carried || !carried->GetTransform().IsBelow(carrier)) continue;
        // MeasureVolumes has already stored the end of this step here, so it must move back too,
        // or the next sweep would start from a place never reached.
        start.center -= overshoot;
        for (Contact& later : contacts) {
            if (later.mover == start.serial && later.share > turningPoint.share) later.cancelled = true;
        }
    }
}
