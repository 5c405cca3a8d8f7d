#include "engine/audio/Synth.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/RegisterKind.h"
#include "engine/ui/Icons.h"

namespace Engine::Scripting {

namespace {

/// A constant's value: the node itself when bare, or its "value".
template <class T>
T ReadValue(const AssetNode& node)
{
    return node.As<T>();
}

template <>
Sprite ReadValue(const AssetNode& node)
{
    const std::string key = node.As<std::string>();
    if (!Icons::Has(key))
        node.Fail(fmt::format("there is no icon \"{}\"", key));
    return Icons::Find(key);
}

template <>
AudioClipPtr ReadValue(const AssetNode& node)
{
    Synth synth;
    for (const AssetNode& tone : node.Items())
        synth.Add(Tone::Read(tone));
    return std::make_shared<const AudioClip>(synth.Samples());
}

template <>
Location ReadValue(const AssetNode& node)
{
    node.AllowOnly({"position", "rotation"});
    Location location;
    if (node.Has("position"))
        location.position = node.Get<Vec3>("position");
    if (node.Has("rotation"))
        location.rotation = Euler(node.Get<Vec3>("rotation"));
    return location;
}

template <class T>
void AddConstant(NodeRegistry& registry)
{
    registry.Add<PropertyTypeGet<T>>(
        "constant", {"value"}, [](const AssetNode& node) -> std::shared_ptr<const PropertyTypeGet<T>> {
            const bool bare = !node.Raw().IsObject() || !node.Has("type");
            return std::make_shared<GetConstant<T>>(ReadValue<T>(bare ? node : node["value"]));
        });
}

template <class T>
void AddSources(NodeRegistry& registry)
{
    for (const Source source : {Source::Self, Source::Target, Source::Player}) {
        std::string name = ToText(source);
        name[0] = static_cast<char>(std::tolower(name[0]));
        registry.Add<PropertyTypeGet<T>>(name, {},
                                         [source](const AssetNode&) -> std::shared_ptr<const PropertyTypeGet<T>> {
                                             return std::make_shared<GetFromSource<T>>(source);
                                         });
    }
}

} // namespace

NodeRegistry::NodeRegistry()
{
    RegisterKind<double>(*this);
    RegisterKind<int>(*this);
    RegisterKind<bool>(*this);
    RegisterKind<std::string>(*this);
    RegisterKind<Color>(*this);
    RegisterKind<Sprite>(*this);
    RegisterKind<AudioClipPtr>(*this);
    RegisterKind<SceneObject*>(*this);
    RegisterKind<Vec3>(*this);
    RegisterKind<Location>(*this);

    AddConstant<double>(*this);
    AddConstant<int>(*this);
    AddConstant<bool>(*this);
    AddConstant<std::string>(*this);
    AddConstant<Color>(*this);
    AddConstant<Sprite>(*this);
    AddConstant<AudioClipPtr>(*this);
    AddConstant<Vec3>(*this);
    AddConstant<Location>(*this);

    AddSources<SceneObject*>(*this);
    AddSources<Location>(*this);
}

} // namespace Engine::Scripting
