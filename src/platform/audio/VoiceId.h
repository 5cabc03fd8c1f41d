#pragma once

#include <cstdint>

/// A voice of a `Mixer`. 0 is no voice. A number is never used again while the mixer lives.
using VoiceId = std::uint32_t;
