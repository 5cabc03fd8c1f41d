#pragma once

#include <stdexcept>

/// An empty handle was used, or something that had to be present was not.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// An index lies outside its collection.
struct IndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// A built-in asset or a stored file is missing or malformed. The message names the file and key.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The program cannot go on, and the message tells the person who started it why. Callbacks' guards let it
/// by, so it leaves the frame and ends the run.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A stored file is there, but could not be read, even after a few tries: the fault may pass by the next
/// launch. The message names the file and the cause.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
