#include "engine/platform/JsonSalvage.h"

#include "engine/core/Strings.h"

namespace Engine {

namespace {

/// Where each top-level key of an indented file begins: a line with two blanks before a quote. Nothing nested starts
/// so, and no JSON string holds a line break, so this stays true however the bytes around it were damaged.
constexpr std::string_view MemberStart = "\n  \"";

/// A member's text and the characters of which one must end it: the comma before the next member, or the brace of the
/// object. Either proves that the value before it was not cut short.
struct Piece {
    std::string_view text;
    std::string_view ends;
};

/// In an indented file, the lines from one key to the next.
std::vector<Piece> SplitAtKeys(std::string_view text)
{
    std::vector<Piece> pieces;
    std::size_t start = 0;
    for (std::size_t next; (next = text.find(MemberStart, start)) != text.npos; start = next + 1)
        pieces.push_back({text.substr(start, next - start), ","});
    pieces.push_back({text.substr(start), ",}"});
    // Before the first key, only the object's opening brace, unless the first member shares its line.
    std::string_view& head = pieces.front().text;
    head = Trim(head).starts_with('{') ? Trim(head).substr(1) : std::string_view();
    return pieces;
}

/// In a file without line breaks, the members as the commas and the brackets outside strings divide them.
std::vector<Piece> SplitAtCommas(std::string_view text)
{
    std::vector<Piece> pieces;
    text = Trim(text);
    if (!text.starts_with('{'))
        return pieces;
    std::size_t start = 1, depth = 0;
    bool inString = false;
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // An escaped character cannot end the string.
            if (c == '\\')
                ++at;
            else
                inString = c != '"';
        } else if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if ((c == '}' || c == ']') && depth > 0)
            --depth;
        else if ((c == ',' || c == '}') && depth == 0) {
            pieces.push_back({text.substr(start, at + 1 - start), c == ',' ? "," : "}"});
            start = at + 1;
            if (c == '}')
                break;
        }
    }
    return pieces;
}

/// Empty unless the piece ends as it must and holds whole members.
Json::Object ParsePiece(const Piece& piece)
{
    std::string_view text = Trim(piece.text);
    if (text.empty() || piece.ends.find(text.back()) == piece.ends.npos)
        return {};
    text.remove_suffix(1);
    try {
        Json members = Json::Parse("{" + std::string(text) + "}");
        return std::move(members.AsObject());
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace

std::vector<Json::Member> SalvageMembers(std::string_view text)
{
    std::vector<Json::Member> members;
    const bool indented = text.find(MemberStart) != text.npos;
    for (const Piece& piece : indented ? SplitAtKeys(text) : SplitAtCommas(text))
        for (Json::Member& member : ParsePiece(piece))
            members.push_back(std::move(member));
    return members;
}

} // namespace Engine
