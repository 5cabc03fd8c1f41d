#pragma once

#include <optional>
#include <typeinfo>

#include "framework/managers/ScriptableBase.h"
#include "framework/saves/JsonHelper.h"
#include "platform/core/Errors.h"

/// Names a list of records.
struct RecordFile {
    std::string fileName;      ///< Without ".json". Empty means the name of the record's type.
    bool encrypted = false;    ///< With the legacy scrambler.
    bool inResources = false;  ///< A built-in asset, which can only be read.
};

/// The content of a built-in text asset.
struct TextAsset {
    std::string text;
};

enum class WriteMode { Replace, Append };

/// Keeps lists of records as JSON files in the data folder. Whatever reads a file throws `AssetError`
/// when it is damaged, except `ReadSave`. A writer replaces the file atomically; it gives false, and
/// leaves the old file, when it cannot. Two records are the same when `CompareTo` gives 1.
class DataManager : public ScriptableBase {
public:
    template <class T>
    bool HasJSONData(const std::string& fileName = {}) const {
        return HasFile(Named<T>({fileName}));
    }
    /// Whether a file was deleted.
    template <class T>
    bool DeleteJSONData(const std::string& fileName = {}) const {
        return DeleteFile(Named<T>({fileName}));
    }

    /// How the game reads its saves: at least one record, or none. A file that is damaged or holds no record
    /// is set aside. One that cannot be reached is left as it is, and no save is written in this run.
    template <class T>
    std::optional<std::vector<T>> ReadSave(const RecordFile& file = {}) const {
        if (!HasJSONData<T>(file.fileName)) return std::nullopt;
        try {
            if (auto records = ReadList<T>(file); !records.empty()) return records;
            SetAside<T>(file.fileName, "it holds no record");
        } catch (const AssetError& error) {
            SetAside<T>(file.fileName, error.what());
        } catch (const ReadError& error) {
            HoldChanges(error.what());
        }
        return std::nullopt;
    }
    /// For a save that parses, but that its reader cannot use.
    template <class T>
    void SetAside(const std::string& fileName, std::string_view reason) const {
        SetFileAside(Named<T>({fileName}), reason);
    }

    /// None for a missing or empty file.
    template <class T>
    std::optional<std::vector<T>> ReadJson(const RecordFile& file = {}) const {
        const RecordFile named = Named<T>(file);
        return Parse<T>(ReadText(named), FullName(named));
    }
    /// The first stored record that is the same as `data`.
    template <class T>
    std::optional<T> ReadJson(const T& data, const RecordFile& file) const {
        for (const T& stored : ReadList<T>(file)) {
            if (stored.CompareTo(data) == 1) return stored;
        }
        return std::nullopt;
    }
    template <class T>
    std::optional<std::vector<T>> ReadJson(const TextAsset& jsonTextAsset, bool decrypt) const {
        const std::string source = "text asset";
        return Parse<T>(decrypt ? Decrypt(jsonTextAsset.text, source) : jsonTextAsset.text, source);
    }

    template <class T>
    bool WriteJson(const std::vector<T>& newData, WriteMode mode, const RecordFile& file = {}) const {
        if (Refuses(file, Change::Write)) return false;
        std::vector<T> records = mode == WriteMode::Append ? ReadList<T>(file) : std::vector<T>();
        records.insert(records.end(), newData.begin(), newData.end());
        return WriteText(Named<T>(file), JsonHelper::ToJson(records, true));
    }
    template <class T>
    bool WriteJson(const T& newData, WriteMode mode, const RecordFile& file = {}) const {
        return WriteJson(std::vector{newData}, mode, file);
    }
    /// Merges: `data` goes before the stored records.
    template <class T>
    bool WriteJson(const T& data, const RecordFile& file) const {
        if (Refuses(file, Change::Write)) return false;
        std::vector<T> records = ReadList<T>(file);
        records.insert(records.begin(), data);
        return WriteJson(records, WriteMode::Replace, file);
    }

    /// The number of stored records removed for being the same as one of `datas`.
    template <class T>
    int RemoveFromJson(const RecordFile& file, const std::vector<T>& datas) const {
        return RemoveWhere(file, datas,
                           [](const T& stored, const T& given) { return stored.CompareTo(given); });
    }
    /// As `RemoveFromJson`, but it is the given records that are asked.
    template <class T>
    int RemoveAllFromJson(const RecordFile& file, const std::vector<T>& datas) const {
        return RemoveWhere(file, datas,
                           [](const T& stored, const T& given) { return given.CompareTo(stored); });
    }

    /// Removes the records that are the same as `oldData`, and appends `newData` even if there were none.
    template <class T>
    bool UpdateDataFromJson(const T& oldData, const T& newData, const RecordFile& file = {}) const {
        if (Refuses(file, Change::Update)) return false;
        auto records = ReadJson<T>(file);
        if (!records) return false;
        std::erase_if(*records, [&](const T& stored) { return stored.CompareTo(oldData) == 1; });
        records->push_back(newData);
        return WriteJson(*records, WriteMode::Replace, file);
    }

private:
    enum class Change { Write, Remove, Update };

    template <class T>
    static RecordFile Named(RecordFile file) {
        if (file.fileName.empty()) file.fileName = FileNameOf(typeid(T));
        return file;
    }
    template <class T>
    static std::optional<std::vector<T>> Parse(const std::string& text, const std::string& source) {
        if (text.empty()) return std::nullopt;
        return JsonHelper::FromJson<T>(text, source);
    }
    template <class T>
    std::vector<T> ReadList(const RecordFile& file) const {
        return ReadJson<T>(file).value_or(std::vector<T>());
    }
    template <class T, class Compare>
    int RemoveWhere(const RecordFile& file, const std::vector<T>& datas, Compare compare) const {
        if (Refuses(file, Change::Remove)) return 0;
        std::vector<T> records = ReadList<T>(file);
        const auto removed = std::erase_if(records, [&](const T& stored) {
            return std::ranges::any_of(datas, [&](const T& given) { return compare(stored, given) == 1; });
        });
        return removed > 0 && WriteJson(records, WriteMode::Replace, file) ? static_cast<int>(removed) : 0;
    }

    static std::string FileNameOf(const std::type_info& recordType);
    static std::string FullName(const RecordFile& file);
    static bool HasFile(const RecordFile& file);
    static bool DeleteFile(const RecordFile& file);
    static void SetFileAside(const RecordFile& file, std::string_view reason);
    static void HoldChanges(std::string_view reason);
    static std::string ReadText(const RecordFile& file);
    static bool WriteText(const RecordFile& file, const std::string& text);
    static std::string Decrypt(const std::string& text, const std::string& source);
    /// Built-in assets cannot be changed; says so.
    static bool Refuses(const RecordFile& file, Change change);
};
