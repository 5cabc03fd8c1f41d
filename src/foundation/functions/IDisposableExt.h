#pragma once

namespace Varnook::IDisposableExt {

/// Calls the resource's `Dispose`. One without it is released by emptying its smart pointer or optional.
template <class Holder>
void DisposeIfNotNull(Holder&& resource) {
    if (!resource) return;
    if constexpr (requires { resource->Dispose(); }) {
        resource->Dispose();
    } else {
        resource.reset();
    }
}

}  // namespace Varnook::IDisposableExt
