#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class PhysicsWorld;
class Rigidbody;
class SolverBody;
class SolverGround;

/// Keeps Bullet's world in step with the bodies, joints and ground of the scene, and moves the bodies.
class Dynamics {
public:
    explicit Dynamics(const PhysicsWorld& sceneParts);
    ~Dynamics();

    void Step(float seconds);

private:
    struct Bullet;

    struct Ranked {
        std::pair<int, int> rank;  ///< Depth in the scene's hierarchy, then identifier.
        SolverBody* body;
    };

    struct Solved {
        std::uint32_t serial;  ///< The component's.
        std::unique_ptr<SolverBody> body;
    };

    void RefreshGround();
    void DropSwitchedOffBodies();
    void RefreshBodies();
    void RefreshJoints();
    /// Null unless `ancestor` is switched on and stands above `limb`.
    SolverBody* FindAbove(const Rigidbody* ancestor, const Rigidbody& limb) const;

    const PhysicsWorld& scene;
    std::unique_ptr<Bullet> bullet;
    std::map<std::uint32_t, std::unique_ptr<SolverGround>> ground;  ///< By the component's serial.
    std::vector<Solved> bodies;  ///< In the order of the scene's roster of bodies, which is by serial.
    std::vector<Ranked> ancestorsFirst;
};
