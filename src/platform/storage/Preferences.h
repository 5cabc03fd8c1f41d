#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/storage/Json.h"

class BackgroundWriter;

/// Numbers kept by key in prefs.json. A change reaches the disk within a second, always together with
/// the rest of its frame's changes, and when the engine ends.
///
/// Keys that the game does not know, from another version or another hand, are kept, but only as long as
/// the file stays small enough to be read back: a file that would outgrow `Disk::LargestFile` loses the
/// keys that this run has neither read nor set.
class Preferences : public EngineService<Preferences> {
public:
    static constexpr std::string_view FileName = "prefs.json";

    /// A file that cannot be understood is set aside; one that cannot be reached holds every save back.
    Preferences();
    ~Preferences();

    /// A stored number that is not whole is cut toward zero, and one too large is clamped.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// A value that is not finite has no JSON form, and is ignored.
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// For a stored value that play cannot take: deletes it, so that its default is used and saved, and
    /// says so, in a message that ends the sentence "The saved value "key" ...".
    static void Reject(std::string_view key, std::string_view problem);

    /// Saves now and waits for the disk: for going to the background, or before a change to another
    /// file that must not get there first.
    static void Flush();
    /// Writes the changes now, on this thread: for a change that must follow another file's to the disk as
    /// closely as it can, with no handing over between the two.
    static void SaveNow();

    void EndFrame(float realSeconds);

private:
    struct Entry {
        Json value;
        mutable bool used = false;  ///< Read or set in this run.
    };

    void Load();
    void Store(std::string_view key, Json value);
    double Number(std::string_view key, double fallback) const;
    /// Whether there are changes, or failed writes to try again; clears the first.
    bool TakeWhatToSave();
    /// Off the main thread.
    void SaveIfNeeded();
    /// Leaves out the unused keys when they would make the file too large.
    void WriteText();
    void Compose();

    std::map<std::string, Entry, std::less<>> values;
    /// The file's text, kept between saves with the writer's own strings, so that a save allocates nothing.
    std::string text;
    std::unique_ptr<BackgroundWriter> writer;
    bool changed = false;
    float secondsSinceCheck = 0;
};
