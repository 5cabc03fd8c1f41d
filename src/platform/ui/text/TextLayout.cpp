/*
 * Breaks styled letters into lines, stacks the lines into a block and places the block in the area
 * by its alignment. The widths are measured once at full size; shrinking breaks the same letters
 * again for a wider limit and scales the outcome. LayOutText repeats this with smaller scales
 * until the block fits or the smallest scale is passed.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/Font.h"

namespace {

constexpr float LetterSpacing = 0.025f;  ///< Share of the font size; leaves room for the outlines.
constexpr float ShrinkStep = 0.94f;
constexpr float SmallestScale = 0.1f;

/// The letters `first` up to but not including `end`.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float baseline = 0;  ///< Below the top of the block.
};

struct Block {
    std::vector<Line> lines;
    Vec2 size;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& textFormat, const AdvanceFunction& advance)
        : format(textFormat), letters(ParseMarkup(text, format.fontSize)) {
        for (std::size_t index = 0; index < letters.size(); ++index) {
            // Control characters end the kerning context, and a space stands in as the follower.
            // Wrapping happens at spaces, so breaking lines later does not change these widths.
            const bool endsLine = index + 1 == letters.size() || letters[index + 1].code < U' ';
            const StyledLetter& letter = letters[index];
            const char32_t next = endsLine ? U' ' : letters[index + 1].code;
            widths.push_back(letter.code < U' ' ? 0 : (advance(letter, next) + LetterSpacing) * letter.size);
        }
    }

    Block Break(float maxWidth) const {
        Block block;
        // The next line starts beyond the space or newline that ended the last one, so even an
        // empty line makes progress. A single newline at the end of the text adds no line.
        for (std::size_t first = 0; first < letters.size(); first = block.lines.back().end + 1) {
            Line line = TakeLine(first, maxWidth);
            // The first line counts only its capitals. Two lines of size 20 with a spacing of 1
            // have baselines at 13.2 and 34.2.
            block.size.y +=
                LargestSize(line) * (first == 0 ? Font::CapHeight : Font::LineHeight * format.lineSpacing);
            block.size.x = std::max(block.size.x, line.width);
            line.baseline = block.size.y;
            block.lines.push_back(line);
        }
        return block;
    }

    std::vector<PlacedLetter> Place(const Block& block, Vec2 area, float scale) const {
        const int anchor = static_cast<int>(format.alignment);
        // Relies on the alignments being numbered in rows of three from the upper left: 5 gives
        // (1, 0.5), the right edge at middle height.
        const Vec2 fromUpperLeft = Vec2(anchor % 3, anchor / 3) * 0.5f;
        const float top = area.y - (area.y - block.size.y * scale) * fromUpperLeft.y;

        std::vector<PlacedLetter> placed;
        for (const Line& line : block.lines) {
            Vec2 pen{(area.x - line.width * scale) * fromUpperLeft.x, top - line.baseline * scale};
            for (std::size_t index = line.first; index < line.end; ++index) {
                // Blanks are not placed but still move the pen.
                if (letters[index].code > U' ') {
                    placed.push_back({letters[index], pen});
                    placed.back().style.size *= scale;
                }
                pen.x += widths[index] * scale;
            }
        }
        return placed;
    }

private:
    Line TakeLine(std::size_t first, float maxWidth) const {
        Line line{first, first};
        std::optional<Line> upToLastSpace;
        for (; line.end < letters.size() && letters[line.end].code != U'\n'; ++line.end) {
            // Saved before the space's width is added, so a line that breaks here does not count
            // it when it is aligned.
            if (letters[line.end].code == U' ') upToLastSpace = line;
            line.width += widths[line.end];
            // A word with no space before it on the line runs past the limit; only shrinking can
            // make it fit.
            if (format.wrap && line.width > maxWidth && upToLastSpace) return *upToLastSpace;
        }
        return line;
    }

    /// An empty line is as tall as the break that ends it.
    float LargestSize(const Line& line) const {
        // Break calls this only while first is within the letters, so the element exists even for
        // an empty line.
        float size = letters[line.first].size;
        for (std::size_t index = line.first; index < line.end; ++index)
            size = std::max(size, letters[index].size);
        return size;
    }

    // Must stay above letters, whose initialiser reads it. It is a reference, so the caller's
    // format has to outlive the typesetter.
    const TextFormat& format;
    std::vector<StyledLetter> letters;
    std::vector<float> widths;
};

}  // namespace

std::vector<PlacedLetter> LayOutText(std::string_view text, const TextFormat& format, Vec2 area,
                                     const AdvanceFunction& advance) {
    const Typesetter typesetter(text, format, advance);
    for (float scale = 1;; scale *= ShrinkStep) {
        // The limit grows as the scale falls: an area 94 wide at a scale of 0.94 takes lines of up
        // to 100 unscaled units.
        const Block block = typesetter.Break(area.x / scale);
        const bool fits = block.size.x * scale <= area.x && block.size.y * scale <= area.y;
        // Without shrinking, the first attempt is placed even if it overflows, and so is the first
        // one below the smallest scale, which ends the loop.
        if (fits || !format.shrinkToFit || scale < SmallestScale) return typesetter.Place(block, area, scale);
    }
}
