#pragma once

#include <stdexcept>

#include "platform/core/Errors.h"

// What the helpers throw, beside the platform's `NullReferenceError` and `IndexError`.
namespace Varnook {

struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// A count, position or size lies outside what the operation accepts.
struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// The operation has no answer in this state, such as the smallest element of an empty sequence.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The operation does not exist for this collection or value.
struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A text does not have the form that its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A number does not fit its type.
struct OverflowError : std::overflow_error {
    using std::overflow_error::overflow_error;
};

/// Enciphered data is damaged, or was made with another key.
struct CryptographicError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Varnook
