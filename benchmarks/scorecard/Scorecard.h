#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/Json.h"

/// Prints each figure beside its target and what it was worked out from, and keeps it for a file.
class Scorecard {
public:
    void AtMost(const std::string& name, double value, double limit, const std::string& source);
    void AtLeast(const std::string& name, double value, double limit, const std::string& source);
    /// A figure without a target.
    void Note(const std::string& name, double value, const std::string& source);
    /// One flat object of name and value.
    void Save(const std::filesystem::path& file) const;

private:
    void Add(const std::string& name, double value, const std::string& target, std::string_view verdict,
             const std::string& source);

    Json::Object figures;
};
