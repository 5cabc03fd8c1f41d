/*
 * Checks that bytes land at the current position, and that a write that fails throws an error
 * naming the path and the system's reason. The failing cases need Linux, where /dev/full refuses
 * data as a full disk would.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/OutputFile.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/StoredFiles.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(OutputFileTest, WritesWhatItIsGivenWhereverItSeeks) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "out.bin";
    OutputFile file(path);
    file.Write("xxxx-tail");
    // Seeking back overwrites in place and does not truncate: "head" replaces the four x's and
    // "-tail" stays.
    file.Seek(0);
    file.Write("head");
    // Closing flushes what is still buffered, so the file must not be read back before this.
    file.Close();
    EXPECT_EQ(ReadFile(path), "head-tail");
}

// A full disk shows only when the buffer goes, which a small write leaves for the close.
TEST(OutputFileTest, AFileThatCannotBeWrittenWholeThrowsNamingItAndTheCause) {
    const struct {
        std::filesystem::path path;
        std::size_t bytes;
        const char* cause;
    } cases[] = {{"/nonexistent-folder/out.png", 1, "No such file or directory"},
                 {"/dev/full", 10, "No space left on device"},
                 {"/dev/full", 1 << 20, "No space left on device"}};
    for (const auto& [path, bytes, cause] : cases) {
        try {
            OutputFile::WriteWhole(path, std::string(bytes, 'x'));
            ADD_FAILURE() << path << " took " << bytes << " bytes";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(path.string()), HasSubstr(cause)));
        }
    }
}

}  // namespace
