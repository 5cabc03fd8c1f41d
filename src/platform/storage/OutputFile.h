#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

/// A file that a program writes for its user (a picture, a recording, a report), at any path the user
/// names, a device or a pipe included. Unlike the data folder's saves, it is written in place, and nothing
/// is retried: every failure throws `std::runtime_error`, with a sentence that names the file and the
/// cause, so that a program never reports success for a file that was not written.
class OutputFile {
public:
    /// Creates or empties the file.
    explicit OutputFile(std::filesystem::path path);
    /// Closes the file without a word when `Close` was not reached, as when another error is on its way.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view bytes);
    /// Moves to that many bytes from the start, where the next write goes.
    void Seek(std::uint64_t offset);
    /// Sends what is still buffered to the file, and closes it. Nothing may be written after.
    void Close();

    const std::filesystem::path& Path() const { return path; }

    /// Writes the whole of `bytes` as the file.
    static void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};
