#include "foundation/text/Culture.h"

#include <unicode/dcfmtsym.h>

#include "foundation/text/Unicode.h"

namespace Varnook {

Culture Culture::Current() {
    return Named(Unicode::CurrentLocale().getName());
}

Culture Culture::Named(const char* localeName) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(localeName);
    locale.setKeywordValue("numbers", "latn", status);  // Our digits are always 0 to 9.
    const Symbols symbols(locale, status);
    if (U_FAILURE(status)) return Invariant();
    return {Unicode::ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
            Unicode::ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol))};
}

}  // namespace Varnook
