#include "foundation/services/SaveDocument.h"

#include "engine/core/Strings.h"
#include "foundation/Prelude.h"
#include "foundation/services/SaveSalvage.h"

namespace Vardello {

using Engine::Json;

namespace {

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

} // namespace

SaveDocument SaveDocument::Parse(std::string_view text)
{
    SaveDocument document;
    if (HoldsNothing(text))
        return document;
    Json root = Json::Parse(WithoutByteOrderMark(text));
    for (auto& [key, token] : root.AsObject())
        document.Put(key, std::move(token));
    return document;
}

SaveDocument SaveDocument::Salvage(std::string_view text)
{
    SaveDocument document;
    for (auto& [key, token] : SalvageMembers(WithoutByteOrderMark(text)))
        document.Put(key, std::move(token));
    return document;
}

bool SaveDocument::HoldsNothing(std::string_view text)
{
    text = Engine::Trim(WithoutByteOrderMark(text));
    return text.empty() || text == "null";
}

const Json* SaveDocument::Find(std::string_view key) const
{
    const auto place = places.find(key);
    return place == places.end() ? nullptr : &entries[place->second].token;
}

void SaveDocument::Put(std::string_view key, Json token)
{
    auto place = places.find(key);
    if (place == places.end()) {
        place = places.emplace(key, entries.size()).first;
        entries.push_back({std::string(key), {}, {}});
    }
    Entry& entry = entries[place->second];
    entry.token = std::move(token);
    entry.text.clear();
}

std::size_t SaveDocument::AddMissing(const SaveDocument& other)
{
    const std::size_t before = Size();
    for (const Entry& entry : other.entries)
        if (!Find(entry.key))
            Put(entry.key, entry.token);
    return Size() - before;
}

const std::string& SaveDocument::Text()
{
    text = "{";
    for (Entry& entry : entries) {
        if (entry.text.empty())
            entry.text = "\n  " + Json(entry.key).Dump() + ": " + Engine::ReplaceAll(entry.token.Dump(2), "\n", "\n  ");
        text += entry.text;
        text += &entry == &entries.back() ? '\n' : ',';
    }
    return text += '}';
}

} // namespace Vardello
