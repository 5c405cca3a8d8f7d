/*
 * Keeps the save's keys in file order, with an index from each key to its place. No single entry
 * is ever removed, so the places stay valid as keys are added at the end. Parsing, salvaging and
 * mending all fill the document through Put, which also drops an entry's cached text so that Text
 * serialises it anew. MendNames has to run before AddMissing: once the copy's keys have been
 * added, none is missing and no damaged name can be recognised.
 */
#include "foundation/services/SaveDocument.h"

#include "engine/core/Strings.h"
#include "engine/platform/JsonSalvage.h"
#include "foundation/Prelude.h"

#include <algorithm>
#include <ranges>

namespace Vardello {

using Engine::Json;

namespace {

bool OfOneKind(const Json& a, const Json& b)
{
    return a.IsNull() == b.IsNull() && a.IsBool() == b.IsBool() && a.IsNumber() == b.IsNumber() &&
           a.IsString() == b.IsString() && a.IsArray() == b.IsArray() && a.IsObject() == b.IsObject();
}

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
    // Answered before the parse, since neither a blank text nor null has members to walk through.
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
    // For a repeated key, Put keeps the first one's place and the last one's value.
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
    // Points into the vector, so adding a key may leave it dangling.
    return place == places.end() ? nullptr : &entries[place->second].token;
}

void SaveDocument::Put(std::string_view key, Json token)
{
    auto place = places.find(key);
    if (place == places.end()) {
        // The size is read before the entry is appended, which makes it the new entry's index.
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

std::vector<SaveDocument::MendedName> SaveDocument::MendNames(std::string_view text, const SaveDocument& lastGood)
{
    // An empty copy passes this test too, so without a last good copy nothing is mended.
    if (BeginsWithTheKeysOf(lastGood))
        return {};
    // The members as the text holds them, a repeated key included, which a parse would have merged.
    std::vector<Json::Member> members = SalvageMembers(WithoutByteOrderMark(text));
    std::map<std::string, int, std::less<>> timesHeld;
    for (const auto& [key, token] : members)
        ++timesHeld[key];
    std::vector<MendedName> mended;
    for (std::size_t place = 0; place < std::min(members.size(), lastGood.entries.size()); ++place) {
        auto& [key, token] = members[place];
        const Entry& own = lastGood.entries[place];
        // With the copy holding gold, level, fog, a text of gold, levfl, fog gets levfl renamed to
        // level. A text of gold, fog is left alone: fog stands in level's place, but the copy
        // knows it and the text holds it once, so level is simply missing.
        if (key == own.key || Find(own.key) || (lastGood.Find(key) && timesHeld[key] < 2))
            continue;
        const bool valueFromTheCopy = !OfOneKind(token, own.token);
        // Recorded before the next line overwrites the damaged name.
        mended.push_back({key, own.key, valueFromTheCopy});
        key = own.key;
        if (valueFromTheCopy)
            token = own.token;
    }
    if (mended.empty())
        return mended;
    *this = {};
    // Built anew from the text, because the parse had merged repeated keys: with a, b in the copy,
    // a text of a: 1, a: 2 was parsed as a = 2 and now becomes a = 1, b = 2. Whatever was Put
    // since the parse is lost, so mending belongs directly after it.
    for (auto& [key, token] : members)
        Put(key, std::move(token));
    return mended;
}

bool SaveDocument::BeginsWithTheKeysOf(const SaveDocument& other) const
{
    return Size() >= other.Size() &&
           std::ranges::equal(other.entries, entries | std::views::take(other.Size()), {}, &Entry::key, &Entry::key);
}

const std::string& SaveDocument::Text()
{
    text = "{";
    for (Entry& entry : entries) {
        // The token's own lines are indented by two more to sit inside the outer object. Line
        // breaks within strings are escaped in JSON, so only layout is touched.
        if (entry.text.empty())
            entry.text = "\n  " + Json(entry.key).Dump() + ": " + Engine::ReplaceAll(entry.token.Dump(2), "\n", "\n  ");
        text += entry.text;
        // The separator stays out of the cached text, since an entry that is last now may be
        // followed by a new key later.
        text += &entry == &entries.back() ? '\n' : ',';
    }
    return text += '}';
}

} // namespace Vardello
