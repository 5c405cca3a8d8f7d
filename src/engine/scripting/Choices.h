#pragma once

#include "engine/scripting/Kinds.h"
#include "engine/scripting/Player.h"

namespace Engine::Scripting {

/// A fixed value, written in the asset or by the code that builds a node. A scene object is held by a Ref, and gives
/// none once destroyed.
template <class T>
class GetConstant final : public PropertyTypeGet<T> {
public:
    explicit GetConstant(T value) : value(std::move(value)) {}
    T Get(const Args&) const override { return value; }
    std::string String() const override { return ToText(Get({})); }

private:
    std::conditional_t<std::is_same_v<T, SceneObject*>, Ref<SceneObject>, T> value;
};

/// Makes a property that always gives this value.
template <class T>
PropertyGet<T> Constant(T value)
{
    return PropertyGet<T>(std::make_shared<GetConstant<T>>(std::move(value)));
}

/// Which object of the script a choice starts from.
enum class Source { Self, Target, Player };

/// The object that a source names for these Args, or null.
SceneObject* Resolve(Source source, const Args& args);
/// "Self", "Target" or "Player".
std::string ToText(Source source);

/// The script's self, its target or the player: as the object itself, or its location.
template <class T>
class GetFromSource final : public PropertyTypeGet<T> {
public:
    explicit GetFromSource(Source source) : source(source) {}

    T Get(const Args& args) const override
    {
        SceneObject* object = Resolve(source, args);
        if constexpr (std::is_same_v<T, Location>)
            return Location::Of(object);
        else
            return object;
    }
    std::string String() const override { return ToText(source); }

private:
    Source source;
};

/// The property of an object or location that starts from the source.
template <class T>
PropertyGet<T> From(Source source)
{
    return PropertyGet<T>(std::make_shared<GetFromSource<T>>(source));
}

inline PropertyGetGameObject SelfObject()
{
    return From<SceneObject*>(Source::Self);
}
inline PropertyGetGameObject TargetObject()
{
    return From<SceneObject*>(Source::Target);
}
inline PropertyGetGameObject PlayerObject()
{
    return From<SceneObject*>(Source::Player);
}

} // namespace Engine::Scripting
