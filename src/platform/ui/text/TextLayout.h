#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/text/Markup.h"

struct PlacedLetter {
    StyledLetter style;  ///< Its size is the one to draw at, after any shrinking.
    Vec2 pen;            ///< On the baseline, from the lower left of the rectangle.
};

/// How far the pen moves over a letter that `next` follows, as a share of the font size.
using AdvanceFunction = std::function<float(const StyledLetter& letter, char32_t next)>;

/// Sets `text` in a rectangle of that size. Lines are measured from the top of their capitals to their
/// baseline, so that capitals and digits sit in the optical middle. Blanks are left out of the result.
std::vector<PlacedLetter> LayOutText(std::string_view text, const TextFormat& format, Vec2 area,
                                     const AdvanceFunction& advance);
