#pragma once

#include <memory>
#include <unordered_map>

/// Keeps the driver's copy of each shared resource for as long as the resource lives.
template <class Source, class Upload>
class UploadCache {
public:
    /// The first call for a source constructs its upload from it.
    Upload& Of(const std::shared_ptr<Source>& source) {
        return entries.try_emplace(source.get(), source).first->second.upload;
    }

    /// Call before each picture: a new resource may come to lie where a dead one lay.
    void DropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<Source>& shared) : source(shared), upload(*shared) {}

        std::weak_ptr<Source> source;
        Upload upload;
    };

    std::unordered_map<const Source*, Entry> entries;
};
