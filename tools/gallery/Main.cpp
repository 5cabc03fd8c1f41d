/*
 * Command line of the gallery, which writes either contact sheets or sounds into a folder. `main`
 * sorts out the arguments, `ChosenNames` applies the name filters, and `WriteSheet` renders and
 * saves one sheet. A failing sheet is reported and turns the exit code, but the remaining ones are
 * still written.
 */
#include <algorithm>
#include <cstdlib>
#include <span>

#include <fmt/core.h>

#include "Sheets.h"
#include "SoundSheets.h"
#include "Studio.h"
#include "platform/scene/Templates.h"

namespace {

constexpr const char* MainScene = "Main";
constexpr const char* Usage =
    "Usage: gallery DIR [NAME...]\n"
    "       gallery --sounds DIR [NAME...]\n"
    "Writes a contact sheet into DIR for the scene \"Main\" and for every template, or only for those whose\n"
    "names contain a NAME. With --sounds, writes each sound as a WAV file and its spectrogram (by sox) "
    "instead.\n";

std::vector<std::string> ChosenNames(Display& display, std::span<char*> filters) {
    // Lives only while the names are read, and is gone before the first sheet sets up its own.
    const Studio studio(display);
    std::vector<std::string> names = Templates::Names();
    names.push_back(MainScene);
    if (filters.empty()) return names;
    // A name stays when it contains at least one filter; case matters.
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::none_of(filters,
                                    [&](const char* filter) { return name.find(filter) != name.npos; });
    });
    if (names.empty()) throw std::runtime_error("No template has such a name.");
    return names;
}

/// One faulty template does not keep the others from being shown.
bool WriteSheet(Display& display, const std::filesystem::path& folder, std::string name) {
    try {
        const ContactSheet sheet =
            name == MainScene ? SceneSheet(display, name) : TemplateSheet(display, name);
        if (sheet.IsEmpty()) {
            fmt::print("{}: nothing to show\n", name);
            // Having nothing to show is no failure and leaves the exit code alone.
            return true;
        }
        // A slash would point into a subfolder that nobody has created, so `a/b` is saved as
        // `a_b.png`. This has to wait until the sheet is made, which needs the real name.
        std::ranges::replace(name, '/', '_');
        const std::filesystem::path file = folder / (name + ".png");
        sheet.Compose().SavePng(file);
        fmt::print("{}\n", file.string());
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return false;
    }
}

}  // namespace

int main(int argumentCount, char** argumentList) {
    std::span arguments(argumentList, argumentCount);
    const bool sounds = arguments.size() >= 2 && std::string_view(arguments[1]) == "--sounds";
    // Drops the program's name, so that the folder is at index 1 and the filters start at 2 in
    // both forms: `gallery --sounds out hit` becomes `--sounds out hit`.
    if (sounds) arguments = arguments.subspan(1);
    // A leading dash here is an unknown option, not a folder to create.
    if (arguments.size() < 2 || arguments[1][0] == '-') {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        std::filesystem::create_directories(folder);
        if (sounds) {
            const auto filters = arguments.subspan(2);
            return WriteSounds(folder, {filters.begin(), filters.end()}) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        // Created after the branch for sounds, which needs no display.
        Display display;
        // Gathered with `&=`, which does not short-circuit, so sheets after a failed one are still
        // tried.
        bool allWritten = true;
        for (const std::string& name : ChosenNames(display, arguments.subspan(2)))
            allWritten &= WriteSheet(display, folder, name);
        return allWritten ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
