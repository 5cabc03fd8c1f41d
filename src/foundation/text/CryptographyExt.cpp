#include "foundation/text/CryptographyExt.h"

#include <algorithm>
#include <array>
#include <vector>

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include "foundation/Errors.h"
#include "foundation/text/Unicode.h"
#include "platform/storage/Assets.h"

namespace Varnook::CryptographyExt {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* Encoding = "UTF-16LE";

/// Serves one message, since the vector changes as it goes.
class Cipher {
public:
    Cipher() {
        const std::string key = Assets::Setting("cipherKey");
        if (key.size() != DES_KEY_SIZE) throw AssetError("settings.json: cipherKey must be 8 bytes long");
        std::ranges::copy(key, iv.begin());
        des_set_key(&schedule, iv.data());
    }

    void Encipher(Bytes& blocks) {
        cbc_encrypt(&schedule, Apply<des_encrypt>, DES_BLOCK_SIZE, iv.data(), blocks.size(), blocks.data(),
                    blocks.data());
    }
    void Decipher(Bytes& blocks) {
        cbc_decrypt(&schedule, Apply<des_decrypt>, DES_BLOCK_SIZE, iv.data(), blocks.size(), blocks.data(),
                    blocks.data());
    }

private:
    template <auto Direction>
    static void Apply(const void* context, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
        Direction(static_cast<const des_ctx*>(context), length, to, from);
    }

    des_ctx schedule;
    std::array<std::uint8_t, DES_BLOCK_SIZE> iv;
};

Bytes ToBytes(std::string_view text) {
    const icu::UnicodeString units = Unicode::ToUtf16(text);
    Bytes bytes(units.length() * sizeof(char16_t));
    units.extract(0, units.length(), reinterpret_cast<char*>(bytes.data()), bytes.size(), Encoding);
    return bytes;
}

std::string ToText(const Bytes& bytes) {
    return Unicode::ToUtf8(icu::UnicodeString(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), Encoding));
}

std::string ToBase64(const Bytes& bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty()) base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

Bytes FromBase64(std::string_view text) {
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = bytes.size();
    if (!base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        throw FormatError("The text is not Base64");
    bytes.resize(length);
    return bytes;
}

void AddPadding(Bytes& bytes) {
    const std::uint8_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.resize(bytes.size() + padding, padding);
}

void RemovePadding(Bytes& bytes) {
    const std::uint8_t padding = bytes.back();
    if (padding == 0 || padding > DES_BLOCK_SIZE ||
        std::count(bytes.end() - padding, bytes.end(), padding) != padding)
        throw CryptographicError("The padding is invalid");
    bytes.resize(bytes.size() - padding);
}

}  // namespace

std::string Crypt(std::string_view text) {
    Bytes bytes = ToBytes(text);
    AddPadding(bytes);
    Cipher().Encipher(bytes);
    return ToBase64(bytes);
}

std::string Decrypt(std::string_view text) {
    Bytes bytes = FromBase64(text);
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0)
        throw CryptographicError("The data is not a whole number of blocks");
    Cipher().Decipher(bytes);
    RemovePadding(bytes);
    return ToText(bytes);
}

std::string CryptBase64(std::string_view text) {
    return ToBase64(ToBytes(text));
}

std::string DeryptBase64(std::string_view text) {
    return ToText(FromBase64(text));
}

}  // namespace Varnook::CryptographyExt
