/*
 * Mirrors the switched-on bodies, ragdoll joints and ground colliders of the scene in a Bullet
 * world, and steps that world. Each step first brings the mirror up to date, then lets every
 * SolverBody load its state, runs Bullet once and has the results written back. Joints are
 * refreshed after the bodies because they look up parents in `ancestorsFirst`, which RefreshBodies
 * rebuilds. Components are matched to their copies by serial, so one that was switched off and on
 * again gets a new copy.
 */
#include "platform/physics/solver/Dynamics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/solver/SolverBody.h"
#include "platform/physics/solver/SolverGround.h"

namespace {

class World final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    /// Bullet would work out the velocity of kinematic bodies here; `SolverBody` has done so.
    void saveKinematicState(btScalar) override {}
};

// A collider that shares its object with a Rigidbody is part of that body, so it must not also
// become fixed ground.
bool IsGround(const Collider* collider) {
    return collider && collider->Object().layer == Layers::Ground && !collider->isTrigger &&
           !collider->GetComponent<Rigidbody>();
}

int DepthOf(const Transform& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

/// The default pools take megabytes to set up; these overflow to the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return pools;
}

}  // namespace

struct Dynamics::Bullet {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last so that it is destroyed first, while the parts it points to still exist.
    World world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const PhysicsWorld& sceneParts) : scene(sceneParts), bullet(std::make_unique<Bullet>()) {
    bullet->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() {
    // The bodies are destroyed one after another, so the joints go first; otherwise a constraint
    // could still refer to a parent that is gone.
    for (const Solved& solved : bodies) solved.body->HangFrom(nullptr, nullptr);
}

void Dynamics::Step(float seconds) {
    RefreshGround();
    DropSwitchedOffBodies();
    RefreshBodies();
    RefreshJoints();

    // A limb reads its parent's shape and flags of this step, so the parent has to go first.
    for (const Ranked& ranked : ancestorsFirst) ranked.body->BeginStep(seconds);
    // With 0 substeps Bullet advances once by exactly `seconds`, without dividing or interpolating
    // the time.
    bullet->world.stepSimulation(seconds, 0);
    // Ancestors first again, because moving an ancestor's transform carries its limbs along.
    for (const Ranked& ranked : ancestorsFirst) ranked.body->EndStep();
}

void Dynamics::RefreshGround() {
    std::erase_if(ground, [this](const auto& entry) { return !IsGround(scene.colliders.Find(entry.first)); });
    for (const auto& [collider, serial] : scene.colliders) {
        if (!IsGround(collider)) continue;
        auto& piece = ground[serial];
        if (!piece) piece = std::make_unique<SolverGround>(bullet->world);
        piece->Follow(collider->Placed());
    }
}

void Dynamics::DropSwitchedOffBodies() {
    auto switchedOn = scene.bodies.begin();
    // Both lists rise by serial, so one pass is enough. With copies 2, 5, 9 and a roster of 2, 9,
    // 11, copy 5 is erased and 11 is left for RefreshBodies to add.
    for (auto solved = bodies.begin(); solved != bodies.end();) {
        while (switchedOn != scene.bodies.end() && switchedOn->serial < solved->serial) ++switchedOn;
        if (switchedOn != scene.bodies.end() && switchedOn->serial == solved->serial) {
            ++solved;
            continue;
        }
        for (const Solved& limb : bodies) {
            if (limb.body->HangsFrom(*solved->body)) limb.body->HangFrom(nullptr, nullptr);
        }
        solved = bodies.erase(solved);
    }
}

void Dynamics::RefreshBodies() {
    ancestorsFirst.clear();
    // What is left of `bodies` lies in the roster in the same order; a body switched on since has a higher
    // serial.
    auto solved = bodies.begin();
    for (const auto& [component, serial] : scene.bodies) {
        if (solved == bodies.end() || solved->serial != serial)
            solved = bodies.insert(solved, {serial, std::make_unique<SolverBody>(bullet->world, *component)});
        // The raw pointer survives later inserts, because the vector holds each body through a
        // unique_ptr.
        ancestorsFirst.push_back({{DepthOf(component->GetTransform()), component->Id()}, solved->body.get()});
        ++solved;
    }
    std::ranges::sort(ancestorsFirst, {}, &Ranked::rank);
}

void Dynamics::RefreshJoints() {
    for (const Ranked& ranked : ancestorsFirst) {
        const Rigidbody& component = ranked.body->Source();
        const auto joint = component.GetComponent<RagdollJoint>();
        SolverBody* parent =
            joint && joint->IsRunning() ? FindAbove(joint->connectedBody.Get(), component) : nullptr;
        ranked.body->HangFrom(parent, parent ? joint.Get() : nullptr);
    }
}

SolverBody* Dynamics::FindAbove(const Rigidbody* ancestor, const Rigidbody& limb) const {
    if (!ancestor || ancestor == &limb || !limb.GetTransform().IsBelow(ancestor->GetTransform()))
        return nullptr;
    // An ancestor that is switched off has no entry with this rank, so the search ends in null.
    const std::pair rank(DepthOf(ancestor->GetTransform()), ancestor->Id());
    const auto found = std::ranges::lower_bound(ancestorsFirst, rank, {}, &Ranked::rank);
    return found != ancestorsFirst.end() && found->rank == rank ? found->body : nullptr;
}
