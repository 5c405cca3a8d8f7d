#pragma once

#include "engine/render/Primitives.h"
#include "foundation/Prelude.h"

namespace Engine {
struct Material;
}

namespace Vardello::Prototype {

/// Developer commands that lay out greybox training props in a row, and economy buildings that carry the live
/// building components, from the engine's primitive shapes.
class GymBuilder final : public Component {
public:
    /// The object that holds the four props.
    std::string rootName = "GymRoot";
    /// Between neighbouring props and buildings along x.
    float xSpacing = 6;
    /// Rebuild the root rather than add to it.
    bool clearExisting = true;

    /// "Build Gym Layout": a bench press, a pull-up bar, a punch bag and a treadmill.
    void Build();
    /// "Build Vending Machine", "Build Bed", "Build Gold Mine", "Build House": each adds a new building.
    void BuildVendingMachine();
    void BuildBed();
    void BuildGoldMine();
    void BuildHouse();

    /// The root of the props, made afresh when clearExisting is set; null when there is none.
    SceneObject* PrepareRoot();
    /// A new empty object under the parent.
    SceneObject& CreateGroup(SceneObject& parent, std::string name);
    /// One coloured primitive at a local position and scale, unturned.
    SceneObject& P(PrimitiveType shape, SceneObject& parent, std::string name, Vec3 localPosition, Vec3 localScale,
                   Color color);
    /// A new lit material of the colour, at every call. Despite the name nothing is saved, and the name is not used.
    static std::shared_ptr<Material> EnsureSavedMaterial(std::string_view materialName, Color color);
    /// Turns the object's local y axis onto the direction; nothing for a zero one.
    static void OrientAlong(SceneObject& t, Vec3 direction);
    /// "#RRGGBB"; white for anything else.
    static Color Hex(std::string_view text);

    void BuildBenchPress(SceneObject& group, Vec3 offset);
    void BuildPullUpBar(SceneObject& group, Vec3 offset);
    void BuildPunchBag(SceneObject& group, Vec3 offset);
    void BuildTreadmill(SceneObject& group, Vec3 offset);

private:
    /// A new building object beside the others, k spacings along x.
    SceneObject& BuildingObject(std::string name, int k);
};

} // namespace Vardello::Prototype
