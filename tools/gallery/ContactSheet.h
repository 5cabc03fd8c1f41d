#pragma once

#include <vector>

#include "platform/render/Bitmap.h"

/// Pictures laid out in rows.
class ContactSheet {
public:
    /// Rows look best when they add up to this.
    static constexpr int Width = 1800;

    void StartRow() { rows.emplace_back(); }
    void Add(Bitmap picture) { rows.back().push_back(std::move(picture)); }
    bool IsEmpty() const { return rows.empty(); }
    Bitmap Compose() const;

private:
    std::vector<std::vector<Bitmap>> rows;
};
