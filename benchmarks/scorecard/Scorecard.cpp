/*
 * Turns each measured value into a printed line and an entry that Save later writes as JSON.
 * AtMost, AtLeast and Note differ only in the target and verdict that they hand to Add.
 */
#include "Scorecard.h"

#include <cmath>
#include <fstream>

#include <fmt/core.h>

void Scorecard::AtMost(const std::string& name, double value, double limit, const std::string& source) {
    Add(name, value, fmt::format("at most {}", limit), value <= limit ? "met" : "MISSED", source);
}

void Scorecard::AtLeast(const std::string& name, double value, double limit, const std::string& source) {
    Add(name, value, fmt::format("at least {}", limit), value >= limit ? "met" : "MISSED", source);
}

void Scorecard::Note(const std::string& name, double value, const std::string& source) {
    Add(name, value, "", "", source);
}

void Scorecard::Add(const std::string& name, double value, const std::string& target,
                    std::string_view verdict, const std::string& source) {
    // The verdict was reached on the exact value, before this rounding: 3.004 against a limit of 3
    // shows as 3 and is still MISSED.
    const double rounded = std::round(value * 100) / 100;
    fmt::print("{:<24}{:>8}  {:<14}{:<8}{}\n", name, rounded, target, verdict, source);
    std::fflush(stdout);
    figures.emplace_back(name, rounded);
}

void Scorecard::Save(const std::filesystem::path& file) const {
    if (!(std::ofstream(file) << Json(figures).Dump(true) << std::endl))
        throw std::runtime_error(fmt::format("{} could not be written.", file.string()));
}
