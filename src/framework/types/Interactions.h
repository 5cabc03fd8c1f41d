#pragma once

#include <functional>

#include "framework/types/SkillType.h"

// How the spear, the base and the skills talk to whatever they touch. Components implement these beside
// their base class, and are found with `GetComponent<IBaseInteract>()`. Any callback may be empty.

class EnemyBaseController;
class SceneObject;
class SpearTipController;
struct SkillData;

/// An enemy's answer to the spear. `ragdoll` is true when it dies on the spear.
using SpearHitCallback = std::function<void(EnemyBaseController& enemy, bool ragdoll)>;
using EnemyCallback = std::function<void(EnemyBaseController& enemy)>;

/// Something that can reach the base.
class IBaseInteract {
public:
    virtual ~IBaseInteract() = default;
    virtual void OnBaseInteract() = 0;
};

/// An ordinary enemy, as the spear sees it.
class IObjectSpearEnemyInteract {
public:
    virtual ~IObjectSpearEnemyInteract() = default;
    virtual void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) = 0;
};

/// A boss with a health bar, as the spear sees it.
class IBossInteract {
public:
    virtual ~IBossInteract() = default;
    virtual void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) = 0;
};

/// Marks the ordinary enemies.
class IObjectEnemyInteract {
public:
    virtual ~IObjectEnemyInteract() = default;
};

/// A prop: a stone, a barrel, a stick of dynamite.
class IStaticObjectInteract {
public:
    virtual ~IStaticObjectInteract() = default;
    /// A spear, log or infantry unit touched it. It calls back if it stops what touched it.
    virtual void OnInteract(const std::function<void()>& callback) = 0;
    /// The base was revived, and the prop must clear away.
    virtual void OnRevive() = 0;
};

/// A target of skills. `skillData` may be null.
class ISkillInteract {
public:
    virtual ~ISkillInteract() = default;
    virtual void OnSkillInteract(SkillType interactedSkill, const SkillData* skillData,
                                 const EnemyCallback& callback) = 0;
    virtual void OnSkillInteractFinish(SkillType interactedSkill, const SkillData* skillData,
                                       const EnemyCallback& callback) = 0;
};

/// A pick-up, which the spear collects.
class ICollectableInteract {
public:
    virtual ~ICollectableInteract() = default;
    virtual void OnCollect() = 0;
};

class IArrowTip {
public:
    virtual ~IArrowTip() = default;
    virtual void OnInteractEnter(SceneObject& obj) = 0;
};

class IBase {
public:
    virtual ~IBase() = default;
    virtual void OnBaseInteract(SceneObject& obj) = 0;
};

class ICollisionInteractEnter {
public:
    virtual ~ICollisionInteractEnter() = default;
    virtual void OnInteractEnter() = 0;
};

class ICollisionInteractExit {
public:
    virtual ~ICollisionInteractExit() = default;
    virtual void OnInteractExit() = 0;
};

class ICollisionInteractStay {
public:
    virtual ~ICollisionInteractStay() = default;
    virtual void OnInteractStay() = 0;
};
