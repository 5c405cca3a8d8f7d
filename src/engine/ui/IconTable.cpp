/*
 * Reads the icon files into a list of layer stacks and a map from lower-case keys to places in
 * that list. The constructor parses real entries at once and sets aliases aside, then gives each
 * alias the index of its target, so an alias adds a key but no icon. An entry passes through
 * ReadIcon, ReadLayer and ReadGlyph, and a mistake at any of these steps ends the load through
 * Fail.
 */
#include "engine/ui/IconTable.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"

#include <set>

namespace Engine {

namespace {

/// The share of a badge that the layers on it take.
constexpr float BadgeRoom = 0.7f;

IconLayer::Source ShapeNamed(std::string_view name, const AssetNode& place)
{
    using enum IconLayer::Source;
    for (const auto& [known, shape] : {std::pair{"circle", Circle}, std::pair{"square", Square},
                                       std::pair{"diamond", Diamond}, std::pair{"hexagon", Hexagon}})
        if (name == known)
            return shape;
    place.Fail("expected the shape circle, square, diamond or hexagon");
}

// Only a bare string can be an alias. An object is read as an icon.
bool IsAlias(const AssetNode& entry)
{
    return entry.Raw().IsString() && entry.Raw().AsString().starts_with('@');
}

// The badge is a gradient made from one colour: a channel of 0.5 becomes 0.65 at the top, and the
// foot is a shade of the same colour.
IconLayer ReadBadge(const AssetNode& entry)
{
    const Color color = entry.Get("badgeColor", Colors::White);
    return {.source = ShapeNamed(entry.Get<std::string>("badge"), entry["badge"]),
            .color = Lerp(color, Colors::White, 0.3f),
            .footColor = color.Shaded(0.88f)};
}

} // namespace

IconTable::IconTable()
{
    std::vector<AssetNode> aliases;
    std::set<std::string> seen;
    for (const AssetNode& file : Assets::LoadFolder("icons"))
        for (const AssetNode& entry : file.Members()) {
            // The set spans all the files, so a key repeated in another file fails too.
            if (!seen.insert(ToLower(entry.Key())).second)
                entry.Fail("this key is given twice (case is ignored)");
            keys.push_back(entry.Key());
            if (IsAlias(entry)) {
                aliases.push_back(entry);
            } else {
                // Count is the index that the icon is about to get, so this has to come before the
                // push.
                indices[ToLower(entry.Key())] = Count();
                icons.push_back(ReadIcon(entry));
            }
        }

    // An alias may stand for another, so they are settled in rounds.
    const auto settle = [this](const AssetNode& alias) {
        // Drops the '@'. An alias whose target is not settled yet stays for a later round.
        const std::optional<int> index = IndexOf(alias.As<std::string>().substr(1));
        return index && indices.emplace(ToLower(alias.Key()), *index).second;
    };
    // With a as "@b" and b as "@c", visited in that order, the first round settles b and the
    // second a. A round that settles nothing leaves only aliases to missing keys or to each other
    // in a circle.
    while (!aliases.empty())
        if (std::erase_if(aliases, settle) == 0)
            aliases.front().Fail("no icon has this key");
}

std::optional<int> IconTable::IndexOf(std::string_view key) const
{
    const auto entry = indices.find(ToLower(key));
    return entry == indices.end() ? std::nullopt : std::optional(entry->second);
}

std::vector<IconLayer> IconTable::ReadIcon(const AssetNode& entry) const
{
    std::vector<IconLayer> layers;
    if (entry.Has("layers")) {
        entry.AllowOnly({"layers", "badge", "badgeColor"});
        for (const AssetNode& layer : entry.Items("layers"))
            layers.push_back(ReadLayer(layer));
    } else {
        layers.push_back(ReadLayer(entry));
    }
    if (entry.Has("badge")) {
        // The badge is not among the layers yet, so it keeps its full size. A layer of scale 0.5
        // at offset 0.3 goes to 0.35 and 0.21.
        for (IconLayer& layer : layers) {
            layer.scale *= BadgeRoom;
            layer.offset *= BadgeRoom;
        }
        layers.insert(layers.begin(), ReadBadge(entry));
    }
    return layers;
}

IconLayer IconTable::ReadLayer(const AssetNode& node) const
{
    if (node.Raw().IsString())
        return ReadGlyph(node);
    // An entry without "layers" comes here whole, so its badge keys have to be allowed.
    node.AllowOnly({"glyph", "color", "color2", "scale", "offset", "rotate", "outline", "badge", "badgeColor"});
    IconLayer layer = ReadGlyph(node["glyph"]);
    if (node.Has("color"))
        layer.color = node.Get<Color>("color");
    if (node.Has("color2"))
        layer.footColor = node.Get<Color>("color2");
    if (const auto scale = node.Find("scale"))
        layer.scale = scale->Raw().IsNumber() ? Vec2(scale->As<float>()) : scale->As<Vec2>();
    // A negative scale passes, as it flips the layer.
    if (layer.scale.x == 0 || layer.scale.y == 0)
        node.Fail("the scale cannot be 0");
    node.Read("offset", layer.offset);
    node.Read("rotate", layer.angle);
    // A colour replaces the default outline, false removes it, and true leaves it as it is.
    if (const auto outline = node.Find("outline"); outline && !outline->Raw().IsBool())
        layer.outline = outline->As<Color>();
    else if (outline && !outline->As<bool>())
        layer.outline.reset();
    return layer;
}

IconLayer IconTable::ReadGlyph(const AssetNode& node) const
{
    const auto text = node.As<std::string>();
    // Without a colon, find gives npos, and adding 1 wraps it to 0, so the name is then the whole
    // text.
    const std::string name = text.substr(text.find(':') + 1);
    if (text.starts_with("shape:"))
        return {.source = ShapeNamed(name, node)};
    if (text.starts_with("text:"))
        return {.source = IconLayer::Source::Letters, .text = name};
    if (text.starts_with("model:"))
        return {.source = IconLayer::Source::Model, .text = name};
    if (text.starts_with("mdi:")) {
        if (const unsigned glyph = symbols.GlyphNamed(name))
            return {.source = IconLayer::Source::Symbol, .glyph = glyph};
        node.Fail("the installed Material Design Icons have no glyph of this name");
    }

    // The selector that asks for an emoji's colour form means nothing to a font that has no other.
    const std::string character = ReplaceAll(text, "\uFE0F", "");
    std::size_t end = 0;
    // The end is where the first character stops. Anything left after it, such as a skin tone,
    // fails below, as does an empty text, which is never decoded.
    const unsigned glyph = character.empty() ? 0 : emoji.GlyphOf(DecodeUtf8(character, end));
    if (glyph == 0 || end != character.size())
        node.Fail("expected one emoji of a single character, or mdi:, text:, model: or shape: and a name");
    return {.glyph = glyph};
}

} // namespace Engine
