/*
 * Gives each entity its id and hands its ownership to a shared cell.
 */
#include "platform/scene/Entity.h"

#include "platform/scene/Scene.h"

Entity::Entity() : id(Scene::Current().NewId()) {}

std::shared_ptr<LifeCell> Entity::Adopt(std::unique_ptr<Entity> entity) {
    auto cell = std::make_shared<LifeCell>();
    entity->life = cell;
    cell->entity = std::move(entity);
    return cell;
}
