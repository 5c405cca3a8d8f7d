/*
 * Fills a new NodeRegistry with the engine's kinds of value and two families of getter nodes. A
 * "constant" node reads its value from the asset when its factory runs; "self", "target" and
 * "player" nodes carry only a Source. The same node name is added for several property types, told
 * apart by the template argument.
 */
#include "engine/scripting/Choices.h"
#include "engine/scripting/ReadConstant.h"
#include "engine/scripting/RegisterKind.h"

namespace Engine::Scripting {

namespace {

template <class T>
void AddConstant(NodeRegistry& registry)
{
    registry.Add<PropertyTypeGet<T>>(
        "constant", {"value"}, [](const AssetNode& node) -> std::shared_ptr<const PropertyTypeGet<T>> {
            // A node without a "type" is itself the value, such as a plain 5 or an object holding
            // only the value's fields. Otherwise the value lies one level down, as in {"type":
            // "constant", "value": 5}.
            const bool bare = !node.Raw().IsObject() || !node.Has("type");
            return std::make_shared<GetConstant<T>>(ReadConstant<T>(bare ? node : node["value"]));
        });
}

template <class T>
void AddSources(NodeRegistry& registry)
{
    for (const Source source : {Source::Self, Source::Target, Source::Player}) {
        std::string name = ToText(source);
        // "Self" becomes "self", so changing the words in ToText(Source) also renames these nodes.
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

    // A SceneObject* gets sources but no constant here, while a Location gets both.
    AddSources<SceneObject*>(*this);
    AddSources<Location>(*this);
}

} // namespace Engine::Scripting
