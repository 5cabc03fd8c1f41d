/*
 * Finds the parts of a text that follow a given one, or cuts it into words with
 * `StringExt::Split`.
 */
#include "foundation/text/SubstringExt.h"

#include "foundation/collections/ListExt.h"
#include "foundation/text/StringExt.h"

namespace Varnook::SubstringExt {

std::string After(std::string_view val, std::string_view a) {
    const auto position = val.rfind(a);
    // "a/b/c" after "/" gives "c". An empty `a` is found at the very end, so the result is empty.
    return position == std::string_view::npos ? "" : std::string(val.substr(position + a.size()));
}

std::string GetNextWord(std::string_view str, std::string_view word) {
    // Being part of a piece passes this check, but the lookup below needs a whole piece: "tw" in
    // "one two" gives an empty text and no error.
    if (str.find(word) == std::string_view::npos)
        throw ArgumentOutOfRangeError("The word is not in the text");
    const auto pieces = StringExt::Split(str, ' ');
    const int index = ArrayExt::IndexOf(pieces, word);
    return index == NotFound ? "" : IListExt::ElementAtOrDefault(pieces, index + 1);
}

void GetWords(std::string_view str, std::vector<std::string>& words) {
    const StringExt::Texts separators = {",", ".", "'", " "};
    ListExt::Add(words, StringExt::Split(str, separators, StringExt::SplitOptions::RemoveEmptyEntries));
}

}  // namespace Varnook::SubstringExt
