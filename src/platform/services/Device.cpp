/*
 * Reads the system language once at construction and opens links through SDL. Without the real
 * system the link is still listed and counts as opened.
 */
#include "platform/services/Device.h"

#include <SDL.h>

#include "platform/core/MessageLog.h"

namespace {

bool IsWebOrStoreAddress(std::string_view url) {
    constexpr std::array schemes{"https://", "http://", "market://", "itms-apps://"};
    // Refuses spaces, control characters and anything beyond ASCII, anywhere in the address.
    const auto isPrintable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return std::ranges::any_of(schemes, [url](const char* scheme) { return url.starts_with(scheme); }) &&
           std::ranges::all_of(url, isPrintable);
}

}  // namespace

Device::Device(bool useSystem) : real(useSystem) {
    if (!real) return;
    // SDL hands over the list, so it must be released with `SDL_free`.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) language = locales->language;
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebOrStoreAddress(url)) {
        MessageLog::Message("A link was not opened because it is no web or store address.");
        return false;
    }
    Current().openedUrls.push_back(url);
    return !Current().real || SDL_OpenURL(url.c_str()) == 0;
}
