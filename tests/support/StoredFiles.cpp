/*
 * Reads and writes whole files in binary, and turns the analytics log, one JSON object per line,
 * into short strings that a test can compare.
 */
#include "support/StoredFiles.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/services/AnalyticsLog.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonNode.h"

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    // Streaming from a file that did not open only sets a fail bit, so the result is an empty
    // string and no exception.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> TakeAnalytics() {
    const auto path = DataFolder::Current().PathOf(AnalyticsLog::FileName);
    std::vector<std::string> calls;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const JsonNode call = JsonNode::Parse(line, path);
        calls.push_back(fmt::format("{} {} {}", call["receiver"].String(), call["event"].String(),
                                    call["params"].Value().Dump()));
    }
    // Deleting the log makes the next take start with later calls. Nothing is thrown when there
    // was no log.
    std::filesystem::remove(path);
    return calls;
}

std::vector<std::string> TakeAnalyticsNames() {
    std::vector<std::string> calls = TakeAnalytics();
    // Cuts at the first brace, where the parameters begin: `a b {"c":1}` becomes `a b`.
    for (std::string& call : calls) call.resize(call.find(" {"));
    return calls;
}
