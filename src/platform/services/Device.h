#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineService.h"

/// The system around the game. Without the real one, the language is English and links are only listed.
class Device : public EngineService<Device> {
public:
    explicit Device(bool useSystem);

    /// A two-letter language code such as "en".
    static const std::string& SystemLanguage() { return Current().language; }
    static void SetSystemLanguage(std::string code) { Current().language = std::move(code); }

    /// Opens a web or store address. Anything else is refused with a message, and gives false.
    static bool OpenUrl(const std::string& url);
    static const std::vector<std::string>& OpenedUrls() { return Current().openedUrls; }

private:
    bool real;
    std::string language = "en";
    std::vector<std::string> openedUrls;
};
