#pragma once

#include <exception>

#include "platform/core/Errors.h"

class Component;

/// True from the request for a scene load until it is done. Whatever dispatches callbacks in a loop
/// (contacts, tweens, clip events, clicks) stops as soon as this holds.
bool IsSceneLeaving();

void ReportCallbackError(const Component* component, const std::exception& error);

/// Runs game code on the engine's behalf. An exception is logged with `component` (which may be null)
/// and the frame goes on, except a `FatalError`, which ends it.
template <class Callback>
void RunGuarded(const Component* component, Callback&& callback) {
    try {
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportCallbackError(component, error);
    }
}
