/*
 * Reads JSON assets through nodes that pair a value with its file and place. Load parses a file
 * into a root node, lookups derive child nodes that extend the place, and As hands a node to the
 * Reader of the wanted type. Failures on the way surface as an AssetError, so callers have one
 * exception to expect for bad content.
 */
#include "engine/core/Assets.h"

#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// Left undefined, so that As for a type without a specialisation does not compile.
template <class T>
struct Reader;

template <>
struct Reader<bool> {
    static bool Read(const AssetNode& node) { return node.Raw().AsBool(); }
};

template <>
struct Reader<int> {
    static int Read(const AssetNode& node)
    {
        // Read as 64 bits and range-checked, so 3000000000 is refused rather than wrapped where
        // int has 32 bits.
        const std::int64_t value = node.Raw().AsInteger();
        if (!std::in_range<int>(value))
            node.Fail("the number is too large");
        return static_cast<int>(value);
    }
};

template <std::floating_point T>
struct Reader<T> {
    static T Read(const AssetNode& node) { return static_cast<T>(node.Raw().AsDouble()); }
};

template <>
struct Reader<std::string> {
    static std::string Read(const AssetNode& node) { return node.Raw().AsString(); }
};

template <>
struct Reader<Color> {
    static Color Read(const AssetNode& node)
    {
        const std::optional<Color> color = Color::Parse(node.Raw().AsString());
        if (!color)
            node.Fail("expected a colour such as \"#FF8800\"");
        return *color;
    }
};

// The count must match exactly: [1, 2] read as a Vec3 fails with "expected 3 numbers".
template <glm::length_t Size>
struct Reader<glm::vec<Size, float>> {
    static glm::vec<Size, float> Read(const AssetNode& node)
    {
        const Json::Array& numbers = node.Raw().AsArray();
        if (numbers.size() != Size)
            node.Fail(fmt::format("expected {} numbers", Size));
        glm::vec<Size, float> vector;
        for (glm::length_t i = 0; i < Size; ++i)
            vector[i] = static_cast<float>(numbers[i].AsDouble());
        return vector;
    }
};

template <class T>
struct Reader<std::vector<T>> {
    static std::vector<T> Read(const AssetNode& node)
    {
        std::vector<T> values;
        // Each element is read through its own node, so a bad third one is reported at [2] and not
        // at the array as a whole.
        for (const AssetNode& item : node.Items())
            values.push_back(item.As<T>());
        return values;
    }
};

} // namespace

AssetNode::AssetNode(Json document, std::string name)
    : value(std::make_shared<const Json>(std::move(document))), file(std::move(name))
{
}

AssetNode AssetNode::Child(const Json& child, std::string childKey, std::string_view step) const
{
    AssetNode node = *this;
    // Points at the child but shares ownership of the whole document, so a node stays valid after
    // the root node is gone.
    node.value = std::shared_ptr<const Json>(value, &child);
    // A dot goes only between names: the steps "a", "[0]" and "b" give "a[0].b".
    node.place.append(place.empty() || step.starts_with('[') ? "" : ".").append(step);
    node.key = std::move(childKey);
    return node;
}

AssetNode AssetNode::operator[](std::string_view member) const
{
    std::optional<AssetNode> child = Find(member);
    if (!child)
        Fail(fmt::format("\"{}\" is missing", member));
    return std::move(*child);
}

std::optional<AssetNode> AssetNode::Find(std::string_view member) const
{
    // Looking into something that is not an object is an error, while a member that is merely
    // absent gives nullopt.
    if (!value->IsObject())
        Fail("expected an object");
    const Json* child = value->Find(member);
    return child ? std::optional(Child(*child, std::string(member), member)) : std::nullopt;
}

std::vector<AssetNode> AssetNode::Items() const
{
    if (!value->IsArray())
        Fail("expected an array");
    std::vector<AssetNode> items;
    // The size before the push is the index of this element, counted from 0.
    for (const Json& item : value->AsArray())
        items.push_back(Child(item, {}, fmt::format("[{}]", items.size())));
    return items;
}

std::vector<AssetNode> AssetNode::Items(std::string_view member) const
{
    const std::optional<AssetNode> array = Find(member);
    // Only absence gives an empty list; a member that is present but not an array still fails.
    return array ? array->Items() : std::vector<AssetNode>();
}

std::vector<AssetNode> AssetNode::Members() const
{
    if (!value->IsObject())
        Fail("expected an object");
    std::vector<AssetNode> members;
    for (const auto& [name, member] : value->AsObject())
        members.push_back(Child(member, name, name));
    return members;
}

template <class T>
T AssetNode::As() const
{
    // Json's own errors know no place, so they are raised again through Fail. An AssetError from a
    // Reader is not a JsonError and passes through with the deeper place it already names.
    try {
        return Reader<T>::Read(*this);
    } catch (const JsonError& error) {
        Fail(error.what());
    }
}

// The body of As is visible only in this file, so a type used elsewhere must be instantiated here
// or the program does not link.
template bool AssetNode::As() const;
template int AssetNode::As() const;
template float AssetNode::As() const;
template double AssetNode::As() const;
template std::string AssetNode::As() const;
template Vec2 AssetNode::As() const;
template Vec3 AssetNode::As() const;
template Color AssetNode::As() const;
template std::vector<std::string> AssetNode::As() const;
template std::vector<int> AssetNode::As() const;
template std::vector<float> AssetNode::As() const;

std::size_t AssetNode::IndexIn(std::span<const std::string_view> names) const
{
    const std::string name = As<std::string>();
    const auto match = std::ranges::find(names, name);
    if (match == names.end())
        Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
    return match - names.begin();
}

void AssetNode::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    AllowOnly(std::span<const std::string_view>(keys.begin(), keys.size()));
}

void AssetNode::AllowOnly(std::span<const std::string_view> keys) const
{
    if (!value->IsObject())
        Fail("expected an object");
    for (const auto& [name, member] : value->AsObject())
        if (std::ranges::find(keys, name) == keys.end())
            Fail(fmt::format("unknown key \"{}\"", name));
}

void AssetNode::Fail(std::string_view problem) const
{
    // The place and its colon drop out at the root of a document, where the place is empty.
    throw AssetError(fmt::format("{}: {}{}{}", file, place, place.empty() ? "" : ": ", problem));
}

std::filesystem::path Assets::Folder()
{
    // The link leads to the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

AssetNode Assets::Load(std::string_view path)
{
    const std::string name = fmt::format("assets/{}", path);
    try {
        if (const std::optional<std::string> text = Files::Read(Folder() / path))
            return AssetNode(Json::Parse(*text), name);
    } catch (const std::runtime_error& error) {
        throw AssetError(fmt::format("{}: {}", name, error.what()));
    }
    // Thrown outside the try block, which would otherwise catch it and put the name in front
    // twice.
    throw AssetError(name + ": the file is missing");
}

std::vector<AssetNode> Assets::LoadFolder(std::string_view path)
{
    std::vector<std::string> names;
    std::error_code absent;
    // With the error code an absent folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / path, absent))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the load order the same on every machine.
    // It compares text: "10.json" comes before "2.json".
    std::ranges::sort(names);

    std::vector<AssetNode> files;
    for (const std::string& name : names)
        files.push_back(Load(fmt::format("{}/{}", path, name)));
    return files;
}

} // namespace Engine
