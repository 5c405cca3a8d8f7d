/*
 * Picks the playground for the running scene and gives both kinds their shared ways of matching
 * controls by path or by name.
 */
#include "app/faults/Playground.h"

#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/Player.h"

#include <algorithm>

namespace Testing {

std::unique_ptr<Playground> Playground::OfRunningScene()
{
    // The town is the fallback and is not itself checked for. The choice holds for the object's
    // life, so a change of scene needs a new call.
    return ::Content::Scripts::Utils::Service<::Content::Scripts::Units::Player>::Get() ? MakeOlderPlayground()
                                                                                        : MakeTownPlayground();
}

bool Playground::PathHasAny(const Engine::SceneObject& object, std::initializer_list<std::string_view> names)
{
    const std::string path = object.Path();
    return std::ranges::any_of(names, [&](std::string_view name) { return path.find(name) != path.npos; });
}

bool Playground::IsNamedAny(const Engine::SceneObject& object, std::initializer_list<std::string_view> names)
{
    return std::ranges::count(names, object.Name()) > 0;
}

} // namespace Testing
