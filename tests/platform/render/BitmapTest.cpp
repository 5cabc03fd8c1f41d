/*
 * Saves pictures as PNG files, checks the signature, the size in the header and the end marker in
 * the raw bytes, and expects a failed write to throw with the path in its message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/StoredFiles.h"

namespace {

/// A big-endian number of four bytes, as PNG stores them.
unsigned NumberAt(const std::string& bytes, std::size_t offset) {
    unsigned number = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from filling the higher bits with
    // ones.
    for (std::size_t index = offset; index < offset + 4; ++index)
        number = number << 8 | static_cast<unsigned char>(bytes[index]);
    return number;
}

TEST(BitmapTest, SavesAPngOfItsSize) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "picture.png";
    Bitmap(3, 2, Pixel::From(Color::White())).SavePng(path);
    const std::string png = ReadFile(path);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(NumberAt(png, 16), 3u);
    EXPECT_EQ(NumberAt(png, 20), 2u);
    // The closing chunk ends in a 4-byte checksum, so its name starts 8 bytes from the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST(BitmapTest, APictureOntoAFullDeviceThrowsNamingIt) {
    EXPECT_THAT([] { Bitmap(64, 64).SavePng("/dev/full"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/dev/full")));
}

}  // namespace
