/*
 * Folds the game's state byte by byte into one running digest. Each call to AddPresentState builds
 * on the calls before it, so their order and number count.
 */
#include "StateHash.h"

#include <fmt/core.h>

#include "framework/saves/PrefManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"

void StateHash::AddPresentState() {
    Add(PrefManager::GetLevel());
    Add(PrefManager::GetMoney());
    // Draws from a temporary generator, so that hashing does not advance the shared one.
    Add(RandomGenerator(Random::Shared()).NextBits());
    for (const auto& object : Scene::Objects()) {
        AddBytes(object->name);
        Add(object->IsActive());
        Add(object->GetTransform().LocalPosition());
    }
}

std::string StateHash::Text() const {
    return fmt::format("{:016x}", digest);
}

void StateHash::AddBytes(std::string_view bytes) {
    constexpr std::uint64_t prime = 0x100000001B3;
    for (const unsigned char byte : bytes) digest = (digest ^ byte) * prime;
}
