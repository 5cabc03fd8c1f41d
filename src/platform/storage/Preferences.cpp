/*
 * Keeps numbers in a sorted map, loaded once at the start and written back as one JSON object.
 * Setters and deletions only mark the map as changed; `EndFrame` looks at that mark every so often
 * and hands the text to a background writer. `Flush` and `SaveNow` save at once, and both first
 * wait for the writer to be idle. A current `DataFolder` must exist before this is constructed.
 */
#include "platform/storage/Preferences.h"

#include <limits>

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/core/MessageLog.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonNode.h"

namespace {

constexpr float SecondsBetweenSaves = 0.4f;

template <class Number>
Number Narrow(double number) {
    using Limits = std::numeric_limits<Number>;
    // Clamps before the cast, which is undefined for a number out of range. A stored 3e9 read as
    // an int gives 2147483647, and -2.7 gives -2.
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

Preferences::Preferences()
    : writer(std::make_unique<BackgroundWriter>(DataFolder::Current(), std::string(FileName))) {
    try {
        Load();
    } catch (const AssetError& error) {
        // `Load` may have stored some members before it met the bad one, so these are dropped and
        // the run starts from defaults.
        values.clear();
        DataFolder::Current().SetAside(FileName, error.what());
    } catch (const ReadError& error) {
        values.clear();
        DataFolder::Current().HoldChanges(error.what());
    }
}

Preferences::~Preferences() {
    Flush();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Narrow<int>(Current().Number(key, fallback));
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Narrow<float>(Current().Number(key, fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Current().Store(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value)) Current().Store(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    const auto found = Current().values.find(key);
    if (found == Current().values.end()) return false;
    // Asking for a key counts as using it, which keeps it when `WriteText` drops unused ones.
    found->second.used = true;
    return true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (Current().values.erase(std::string(key)) > 0) Current().changed = true;
}

void Preferences::Reject(std::string_view key, std::string_view problem) {
    // A key that isn't stored leaves nothing to save and nothing to report.
    if (Current().values.erase(std::string(key)) == 0) return;
    Current().changed = true;
    MessageLog::Message(fmt::format("The saved value \"{}\" {}, so its default is used.", key, problem));
}

void Preferences::Flush() {
    Preferences& self = Current();
    self.writer->WaitUntilIdle();  // A write under way may yet fail, and must then be repeated.
    self.SaveIfNeeded();
    self.writer->WaitUntilIdle();
}

void Preferences::SaveNow() {
    Preferences& self = Current();
    self.writer->WaitUntilIdle();  // Older content must not land after this.
    if (!self.TakeWhatToSave()) return;
    // The text is composed and written here without the writer, so the write is over when this
    // returns.
    self.WriteText();
    DataFolder::Current().Write(FileName, self.text);
}

void Preferences::EndFrame(float realSeconds) {
    // Time is added up across frames: at 0.15 seconds a frame, the third reaches 0.45 and checks.
    // Running at a frame's end keeps that frame's changes in one save.
    secondsSinceCheck += realSeconds;
    if (secondsSinceCheck < SecondsBetweenSaves) return;
    secondsSinceCheck = 0;
    SaveIfNeeded();
}

void Preferences::Load() {
    const auto text = DataFolder::Current().Read(FileName);
    if (!text) return;
    for (const auto& [key, member] : JsonNode::Parse(*text, std::string(FileName)).Members()) {
        // Lets in numbers only, which `Number` relies on when it reads the stored value.
        if (!member.IsNumber()) member.Fail("must be a number");
        values[key].value = member.Value();
    }
}

void Preferences::Store(std::string_view key, Json value) {
    Entry& stored = values[std::string(key)];
    stored.used = true;
    // Setting the same value again causes no save. A new entry starts as null, which differs from
    // a number, so it goes on to be stored.
    if (stored.value == value) return;
    stored.value = std::move(value);
    changed = true;
}

double Preferences::Number(std::string_view key, double fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    found->second.used = true;
    const auto* whole = found->second.value.GetIf<std::int64_t>();
    // Entries hold a whole or a real number, so when the first lookup gives null the second
    // doesn't.
    return whole ? static_cast<double>(*whole) : *found->second.value.GetIf<double>();
}

bool Preferences::TakeWhatToSave() {
    // Writing them again retries whatever else has failed, unless nothing may be written in this run.
    const DataFolder& folder = DataFolder::Current();
    return std::exchange(changed, false) || (folder.IsBehind() && !folder.IsHolding());
}

void Preferences::SaveIfNeeded() {
    if (!TakeWhatToSave()) return;
    WriteText();
    writer->Submit(text);
}

void Preferences::WriteText() {
    Compose();
    if (text.size() <= Disk::LargestFile) return;
    // Removes the unused keys from memory as well, so later saves and lookups in this run don't
    // find them either.
    std::erase_if(values, [](const auto& member) { return !member.second.used; });
    Compose();
}

// As `Json::Dump(true)` writes the object, but into kept storage.
void Preferences::Compose() {
    text.clear();
    text += "{\n";
    // The map's order makes the file sorted by key, whatever order the keys were set in.
    for (const auto& [key, entry] : values) {
        text += JsonText::Indent;
        JsonText::AppendString(text, key);
        text += ": ";
        JsonText::AppendNumber(text, entry.value);
        text += ",\n";
    }
    if (text.size() == 2) {
        // Only the opening brace and its newline were written, so there is no comma to take out.
        text = "{}\n";
        return;
    }
    text.erase(text.size() - 2, 1);  // The last member has no comma.
    text += "}\n";
}
