#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Callbacks.h"
#include "platform/storage/Assets.h"

inline constexpr char ManagerFolder[] = "ScriptableManagers";

/// Holds the manager of one class. What goes wrong at start-up is logged, and the rest of it goes on.
template <class Manager>
class ManagerSlot {
public:
    /// Reads the first of the assets whose name contains the class's.
    void Bind(const std::vector<std::string>& assetNames) {
        RunGuarded(nullptr, [&] {
            const auto name = std::ranges::find_if(
                assetNames, [wanted = TypeName(typeid(Manager))](const std::string& asset) {
                    return asset.find(wanted) != std::string::npos;
                });
            if (name == assetNames.end()) ThrowMissing();
            if constexpr (std::is_constructible_v<Manager, JsonNode>) {
                manager.emplace(Assets::Load(std::string(ManagerFolder) + '/' + *name));
            } else {
                manager.emplace();
            }
        });
    }

    /// Does nothing for an empty slot.
    void Initialize() {
        if (manager) RunGuarded(nullptr, [this] { manager->Initialize(); });
    }

    explicit operator bool() const { return manager.has_value(); }
    Manager& operator*() {
        if (!manager) ThrowMissing();
        return *manager;
    }

private:
    [[noreturn]] static void ThrowMissing() {
        throw AssetError(std::string(ManagerFolder) + " holds no usable " + TypeName(typeid(Manager)));
    }

    std::optional<Manager> manager;
};

template <class... Managers>
void BindManagers(ManagerSlot<Managers>&... slots) {
    const std::vector<std::string> assetNames = Assets::List(ManagerFolder);
    (slots.Bind(assetNames), ...);
}
