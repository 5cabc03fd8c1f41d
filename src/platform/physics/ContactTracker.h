#pragma once

#include <utility>
#include <vector>

#include "platform/physics/Roster.h"
#include "platform/physics/Shape.h"

class Collider;
class Rigidbody;

/// Finds which colliders touch a trigger, and tells their objects when a contact begins.
class ContactTracker {
public:
    explicit ContactTracker(const Roster<Collider>& switchedOn) : colliders(switchedOn) {}

    /// Before bodies move: a swept trigger that has just been switched on starts its sweep here.
    void BeginStep();
    void ReportNewContacts();

private:
    /// Two colliders' serials, the lower first.
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    struct Volume {
        Bounds reach;  ///< Around the whole of its travel.
        std::uint32_t serial;
        bool isTrigger;
        const Collider* collider;
        PlacedShape start;
        Vec3 travel;
    };

    struct Contact {
        float share;  ///< Of the step, at which the two met.
        Pair pair;
        std::uint32_t mover;  ///< The one that travelled further.
        Vec3 travel;
        bool cancelled = false;
    };

    struct SweepStart {
        std::uint32_t serial;
        Vec3 center;
    };

    void MeasureVolumes();
    void FindContacts();
    void Test(const Volume& first, const Volume& second);
    void Report(const Contact& contact);
    void CutSweepShort(Rigidbody& body, const Contact& turningPoint);
    SweepStart* FindSweepStart(std::uint32_t serial);

    const Roster<Collider>& colliders;
    std::vector<Pair> touching;  ///< In the last step; sorted.
    std::vector<SweepStart> sweepStarts;

    // Kept between steps only for their memory.
    std::vector<Volume> volumes;
    std::vector<Contact> contacts;
};
