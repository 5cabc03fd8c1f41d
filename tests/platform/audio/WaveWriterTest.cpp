/*
 * Writes short sound files, reads the raw bytes back to check the header lengths and the clipping
 * of loud samples, and expects a failed write to surface as an exception.
 */
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/audio/WaveWriter.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/StoredFiles.h"

namespace {

std::uint32_t NumberAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t number = 0;
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

TEST(WaveWriterTest, TheHeaderGivesTheLengthsOfTheSamplesAppended) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "sound.wav";
    WaveWriter writer(path);
    writer.Append(std::vector<float>{0.f, 1.f, 2.f});
    writer.Append(std::vector<float>{-1.f});
    writer.Close();
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 44u + 4 * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(NumberAt(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(NumberAt(bytes, 40), 4u * 2);
    // Samples start at byte 44 and take two bytes each, so these four bytes hold the second and
    // the third: 1 and 2, both stored as 0x7fff.
    EXPECT_EQ(NumberAt(bytes, 46), 0x7fff7fffu) << "1 and 2 both give full scale";
}

TEST(WaveWriterTest, ARecordingOntoAFullDeviceThrows) {
    WaveWriter writer("/dev/full");
    writer.Append(std::vector<float>(100, 0.5f));
    // The samples may still sit in a buffer, so an error that first shows on closing must not be
    // lost.
    EXPECT_THROW(writer.Close(), std::runtime_error);
}

}  // namespace
