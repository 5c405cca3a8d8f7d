/*
 * Keeps a bounded queue of the player's moves and turns it into text for a developer, with
 * coordinates rounded to two decimals.
 */
#include "combat/units/PositionLog.h"

#include "engine/core/Strings.h"

namespace Vardello {

void PositionLog::Add(PosLog entry)
{
    // Makes room before adding, so the size never passes Capacity.
    if (entries.size() == Capacity)
        entries.pop_front();
    entries.push_back(std::move(entry));
}

std::string PositionLog::ToText() const
{
    std::string text = "time,reason,fromX,fromY,fromZ,toX,toY,toZ\n";
    for (const PosLog& entry : entries)
        text += fmt::format("{} | Time = {} | From = [{}] | To = [{} | Lock = [{}]\n", EscapeCsv(entry.reason), entry.t,
                            PositionText(entry.from), PositionText(entry.to), entry.isLock ? "True" : "False");
    return text;
}

std::string EscapeCsv(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    // Inner quotes are doubled: a "b", c becomes "a ""b"", c".
    return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

std::string PositionText(Vec3 position)
{
    return fmt::format("({}, {}, {})", FormatNumber(position.x, "F2"), FormatNumber(position.y, "F2"),
                       FormatNumber(position.z, "F2"));
}

} // namespace Vardello
