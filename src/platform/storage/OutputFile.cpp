/*
 * Writes a file through one buffered C stream, turning each failed call into an exception that
 * carries the system's reason. `Write` and `Seek` may alternate until `Close`, which ends the
 * stream's use and is the step that reports late failures.
 */
#include "platform/storage/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

OutputFile::OutputFile(std::filesystem::path path)
    : path(std::move(path)), file(std::fopen(this->path.c_str(), "wb"), std::fclose) {
    // Messages use `this->path`, as the parameter of the same name has been moved from.
    if (!file) {
        throw std::runtime_error(
            fmt::format("Cannot create {}: {}.", this->path.string(), std::strerror(errno)));
    }
}

OutputFile::~OutputFile() = default;

void OutputFile::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) Fail();
}

void OutputFile::Seek(std::uint64_t offset) {
    if (std::fflush(file.get()) != 0 || std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0)
        Fail();
}

void OutputFile::Close() {
    // Most failures to write, a full disk's among them, show only here, when the last of the buffer goes.
    const bool flushed = std::fflush(file.get()) == 0 && !std::ferror(file.get());
    // Kept because `fclose` may overwrite `errno`, and the message should give the first cause.
    const int flushError = errno;
    // Released first, so that the destructor doesn't close the stream a second time.
    const bool closed = std::fclose(file.release()) == 0;
    if (!flushed) errno = flushError;
    if (!flushed || !closed) Fail();
}

void OutputFile::WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    OutputFile output(path);
    output.Write(bytes);
    output.Close();
}

void OutputFile::Fail() const {
    throw std::runtime_error(fmt::format("Cannot write {}: {}.", path.string(), std::strerror(errno)));
}
