#pragma once

#include <stdexcept>

/// Base of the parts of which a running `Engine` owns exactly one. Game code reaches them through
/// `Current()`, which is valid for the life of that engine.
template <class Service>
class EngineService {
public:
    EngineService(const EngineService&) = delete;
    EngineService& operator=(const EngineService&) = delete;

    static Service& Current() {
        if (!current) throw std::logic_error("No engine is running");
        return static_cast<Service&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    EngineService() {
        if (current) throw std::logic_error("Only one engine can run at a time");
        current = this;
    }
    ~EngineService() { current = nullptr; }

private:
    static inline EngineService* current = nullptr;
};
