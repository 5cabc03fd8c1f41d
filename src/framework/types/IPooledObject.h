#pragma once

/// An object that wants to know when its pool hands it out and takes it back.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn() = 0;
    virtual void OnObjectClose() = 0;
};
