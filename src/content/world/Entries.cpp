/*
 * Creates a child from a level entry: "position" must be there, while a missing "yaw" counts as 0.
 */
#include "content/world/Entries.h"

namespace Vardello::Content {

SceneObject& AddPlaced(SceneObject& parent, std::string name, const AssetNode& entry)
{
    SceneObject& object = parent.AddChild(std::move(name), entry.Get<Vec3>("position"));
    object.SetLocalRotation(Euler(0, entry.Get<float>("yaw", 0), 0));
    return object;
}

} // namespace Vardello::Content
