#include <fstream>

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/text/CryptographyExt.h"
#include "platform/storage/Assets.h"
#include "platform/storage/TemporaryFolder.h"

using namespace Varnook;
using namespace Varnook::CryptographyExt;

// The expected texts come from
//     printf TEXT | iconv -t utf-16le |
//         openssl enc -des-cbc -provider legacy -provider default -K KEY -iv KEY -base64 -A
// where KEY is the test key in hexadecimal.
TEST(CryptographyExt, AgreesWithOpenSsl) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "settings.json") << R"({"cipherKey": "TestKey1"})";
    const Assets::FolderOverride assets(folder.Path());

    const std::pair<std::string, std::string> cases[] = {
        {"", "P0JAPlHwvSU="},
        {"abcd", "U8mpx3uxOS6X6R4bIisPIg=="},
        {"Tetherspear é€😀", "c2hgef2U3Pzkxy6nk0uYFPLuBHyh4osWfYh2r39fmBsw+nDOiGGRHA=="}};
    for (const auto& [plain, enciphered] : cases) {
        EXPECT_EQ(Crypt(plain), enciphered);
        EXPECT_EQ(Decrypt(enciphered), plain);
    }
}

TEST(CryptographyExt, RefusesDamagedTextsAndThoseOfAnotherKey) {
    EXPECT_EQ(Decrypt(Crypt("with the shipped key")), "with the shipped key");
    for (const char* damaged : {"", "YQBiAGMA", "U8mpx3uxOS6X6R4bIisPIg=="})
        EXPECT_THROW(Decrypt(damaged), CryptographicError) << damaged;
    for (const char* malformed : {"a*b=", "YQB", "Y"})
        EXPECT_THROW(Decrypt(malformed), FormatError) << malformed;
}

TEST(CryptographyExt, PlainBase64HoldsLittleEndianUnits) {
    EXPECT_EQ(CryptBase64("abc"), "YQBiAGMA");
    EXPECT_EQ(DeryptBase64("YQBiAGMA"), "abc");
    EXPECT_EQ(DeryptBase64(CryptBase64("")), "");
}
