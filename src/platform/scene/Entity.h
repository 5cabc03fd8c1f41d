#pragma once

#include <memory>

class Entity;

/// Shared by an entity and every handle to it, so that handles outlive the entity safely.
struct LifeCell {
    bool alive = true;
    std::unique_ptr<Entity> entity;  ///< Emptied, at the latest, when the entity's scene unloads.
};

/// Anything with a scene lifetime: an object or a component. The scene creates and destroys it.
class Entity {
public:
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Unique in a run, and rising in creation order. Serves as the hash code and as a tween identifier.
    int Id() const { return id; }
    bool IsDestroyed() const { return destroyed; }
    std::shared_ptr<LifeCell> Life() const { return life.lock(); }

protected:
    Entity();

private:
    friend class Scene;
    friend class SceneObject;

    /// Hands `entity` to a new cell, which owns it from then on.
    static std::shared_ptr<LifeCell> Adopt(std::unique_ptr<Entity> entity);

    std::weak_ptr<LifeCell> life;
    int id;
    bool beingDestroyed = false;
    bool destroyed = false;
};
