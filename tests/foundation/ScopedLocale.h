/*
 * Swaps ICU's process-wide default locale for one scope and then puts the former one back.
 */
#pragma once

#include <string>

#include <unicode/uloc.h>

/// While it lives, the device has this locale.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) { uloc_setDefault(name, &status); }
    ~ScopedLocale() { uloc_setDefault(earlier.c_str(), &status); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    // Read before the constructor's body replaces the default.
    std::string earlier = uloc_getDefault();
    UErrorCode status = U_ZERO_ERROR;
};
