#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/scene/SceneObject.h"

/// Owns every object, and runs the life and update callbacks of their components.
class Scene : public EngineService<Scene> {
public:
    /// Enough to empty a chapter's scene in a few frames, and few enough that no frame shows it.
    static constexpr std::size_t LeftBehindDeletedInFrame = 2000;

    /// Asks for the scene of that name (see `Templates::RegisterScene`) to replace this one at the end
    /// of the frame. After the running callback, this scene runs only its clean-up.
    static void Load(std::string name) { Current().requestedScene = std::move(name); }

    /// Every `T` on an active object, in the order the objects were created.
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const auto& object : Current().objects) {
            if (object && (includeInactive || object->IsActiveInHierarchy())) object->AppendComponents(found);
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst(bool includeInactive = false) {
        const auto all = FindAll<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }
    /// The first object of that name, active or not.
    static Ref<SceneObject> FindObject(std::string_view name);
    /// Every living object, in creation order.
    static std::vector<Ref<SceneObject>> Objects();

    /// Runs `build` with creation callbacks held back, then runs them in the order the components were
    /// added. Nested calls wait for the outermost.
    void Wire(const std::function<void()>& build);
    bool IsWiring() const { return wiringDepth > 0; }
    bool IsLeaving() const { return requestedScene.has_value(); }

    // The steps of a frame, for the engine.
    void RunFirstFrames();
    void RunFixedUpdates();
    void RunUpdates();
    void DestroyDoomed();
    std::optional<std::string> TakeRequestedScene() { return std::exchange(requestedScene, std::nullopt); }
    void DestroyObjects(bool persistentToo);
    /// Frees everything destroyed so far, whoever holds it: its handles read nothing from then on. This is
    /// what breaks cycles of handles. The memory itself goes back a batch at a time, in the frames that
    /// follow, because a whole scene takes longer to delete than a frame lasts.
    void FreeDestroyed();
    /// True when this call deleted the last of them.
    bool DeleteSomeLeftBehind();
    void DeleteAllLeftBehind();

    void DestroyAtFrameEnd(Ref<Entity> entity) { doomed.push_back(std::move(entity)); }
    void DestroyNow(SceneObject& root);
    void DestroyNow(Component& component);
    /// Destroys an object whose callbacks never ran, and frees it at once: nothing can have captured it.
    void Discard(SceneObject& root);
    int NewId() { return ++lastId; }

private:
    friend class Component;
    friend class SceneObject;

    void Introduce(Component& component);
    void AwaitFirstFrame(Component& component) { awaitingFirstFrame.emplace_back(component); }
    void RunEach(const std::vector<Ref<Component>>& components, void (Component::*callback)());
    static void Stop(Component& component);
    void Retire(Entity& entity);
    void ForgetDestroyed();

    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> beingWired;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> updated;
    std::vector<Ref<Component>> fixedUpdated;
    std::vector<Ref<Entity>> doomed;
    std::vector<std::weak_ptr<LifeCell>> retired;
    std::vector<Ref<GameComponent>> retiredGameComponents;
    /// Freed and no longer reachable, but not yet deleted.
    std::vector<std::unique_ptr<Entity>> leftBehind;
    std::size_t firstLeftBehind = 0;  ///< Those before it are deleted already.
    std::optional<std::string> requestedScene;
    int wiringDepth = 0;
    int lastId = 0;
    bool listsHoldDestroyed = false;
};
