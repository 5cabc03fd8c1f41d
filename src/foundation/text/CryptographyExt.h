#pragma once

#include <string>
#include <string_view>

/// Turns a text's UTF-16LE bytes into Base64 and back. The cipher is DES in CBC mode with PKCS#7 padding,
/// and the 8-byte setting "cipherKey" is both key and vector: it deters a casual reader and no one else.
namespace Varnook::CryptographyExt {

std::string Crypt(std::string_view text);
/// Throws `FormatError` for what is not Base64, and `CryptographicError` for damaged data or another key.
std::string Decrypt(std::string_view text);

/// Enciphers nothing.
std::string CryptBase64(std::string_view text);
/// Throws `FormatError`.
std::string DeryptBase64(std::string_view text);

}  // namespace Varnook::CryptographyExt
