/*
 * Turns a text into flat panels that form block letters. Typeset joins the letter shapes into five
 * strings of dots, and AddLettering covers the dots with as few panels as its simple sweep finds,
 * scaled to the box. Callers need CanLetter first, since Typeset uses each character as an index
 * into the letter table unchecked.
 */
#include "content/town/SignLettering.h"

#include "engine/core/Strings.h"

namespace Vardello::Content {

namespace {

// Each shape needs this many parts between its bars, as Typeset reads them all by index.
constexpr int Rows = 5;

/// A to Z, each as its rows from the top.
constexpr const char* Letters[] = {"###|# #|###|# #|# #",
                                   "## |# #|## |# #|## ",
                                   "###|#  |#  |#  |###",
                                   "## |# #|# #|# #|## ",
                                   "###|#  |## |#  |###",
                                   "###|#  |## |#  |#  ",
                                   "####|#   |# ##|#  #|####",
                                   "# #|# #|###|# #|# #",
                                   "#|#|#|#|#",
                                   "  #|  #|  #|# #|###",
                                   "#  #|# # |##  |# # |#  #",
                                   "#  |#  |#  |#  |###",
                                   "#   #|## ##|# # #|#   #|#   #",
                                   "#  #|## #|# ##|#  #|#  #",
                                   "###|# #|# #|# #|###",
                                   "###|# #|###|#  |#  ",
                                   "### |# # |# # |# # |####",
                                   "###|# #|## |# #|# #",
                                   "###|#  |###|  #|###",
                                   "###| # | # | # | # ",
                                   "# #|# #|# #|# #|###",
                                   "# #|# #|# #|# #| # ",
                                   "#   #|#   #|# # #|## ##|#   #",
                                   "# #|# #| # |# #|# #",
                                   "# #|# #|###| # | # ",
                                   "###|  #| # |#  |###"};

/// The whole text as rows of dots.
std::array<std::string, Rows> Typeset(std::string_view text)
{
    std::array<std::string, Rows> rows;
    for (const char letter : text) {
        // A space is one blank column, which with the gaps on both sides parts two words by three.
        const std::vector<std::string> shape = Split(letter == ' ' ? " | | | | " : Letters[letter - 'A'], '|');
        for (int row = 0; row < Rows; ++row)
            rows[row] += (rows[row].empty() ? "" : " ") + shape[row];
    }
    return rows;
}

} // namespace

// An empty text passes, and AddLettering then adds nothing.
bool CanLetter(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= 'A' && c <= 'Z'); });
}

void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, Vec2 box)
{
    auto rows = Typeset(text);
    const Vec2 dots(rows[0].size(), Rows);
    // The tighter side decides: HI is 5 dots wide and 5 high, so a box of 2 by 0.5 gives dots of
    // 0.1.
    const float dot = std::min(box.x / dots.x, box.y / dots.y);
    // Each stroke is one panel: as wide as it goes, then as far down.
    for (int top = 0; top < Rows; ++top)
        for (std::size_t left = 0; (left = rows[top].find('#', left)) != std::string::npos;) {
            // A run that reaches the row's end has no space after it, so the row's size stands in.
            const std::size_t width = std::min(rows[top].find(' ', left), rows[top].size()) - left;
            int bottom = top;
            // Covered dots are blanked, which keeps them from being drawn twice and moves the
            // search on. H becomes two strokes of five dots and one single dot between them.
            while (bottom < Rows && rows[bottom].substr(left, width) == std::string(width, '#'))
                rows[bottom++].replace(left, width, width, ' ');
            const Vec2 size(width, bottom - top);
            // Rows count downwards while y points up, hence the minus below.
            const Vec2 offset = (Vec2(left, top) + size / 2.f - dots / 2.f) * dot;
            mesh.Panel(center + Vec3(offset.x, -offset.y, 0), size * dot);
        }
}

} // namespace Vardello::Content
