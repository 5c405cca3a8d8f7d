#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/ui/world/WorldUIWindow.h"
#include "legacy/units/loot/Loot.h"

#include <optional>
#include <string>

namespace Content::Scripts::Systems::Loot {
class LootSpawnSystem;
}

namespace Content::Scripts::UI::New {

/// What the label over one pickup shows.
class WorldUILootData : public Helpers::New::WorldUIBaseData {
public:
    explicit WorldUILootData(Engine::Lifetime lifetime)
        : WorldUIBaseData(lifetime), Distance(lifetime, 0.0f), Icon(lifetime, std::string()), Amount(lifetime, 0.0f)
    {
    }
    /// From the main camera to the pickup, in world units.
    Engine::Atom<float> Distance;
    /// The reward's key, which names its icon.
    Engine::Atom<std::string> Icon;
    Engine::Atom<float> Amount;
};

/// The reward's icon and, for more than one unit, its amount, on the pickup's own point.
class WorldUILootView : public Helpers::New::WorldUIBaseView<WorldUILootData> {
public:
    static constexpr float BASE_SCALE = 1.0f;
    static constexpr float DISTANCE_MODIFIER = 50.0f;
    static constexpr float MIN_SCALE = 1.0f;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> amount;

    /// The label's scale at the distance; never below MIN_SCALE.
    static float ScaleAt(float distance);

protected:
    void OnUpdateData() override;
};

/// The labels over the pickups of the loot system, from each one's spawn to its release. Without the main camera it
/// takes no pickups and leaves its records as they are. Its label template (worldUILootViewTemplate) is the base's
/// viewTemplate, and its labels (worldUILootViews) are the base's Views.
class WorldLootWindow
    : public Helpers::New::WorldUIWindow<WorldLootWindow, Loot::Loot, WorldUILootData, WorldUILootView> {
public:
    /// Opens, then follows the loot system's spawns and releases; pickups spawned before get no label.
    void OnStart(ByController) override;
    void OnUpdate(ByController) override;

protected:
    bool CanTrack(Loot::Loot& loot) override;
    void FillData(Loot::Loot& loot, WorldUILootData& record) override;
    void RefreshData(Loot::Loot& loot, WorldUILootData& record) override;
    void OnDestroy() override;

private:
    static std::optional<Engine::Vec3> CameraPosition();

    Engine::Ref<Systems::Loot::LootSpawnSystem> lootSpawnSystem;
    /// The main camera's position, taken once for a refresh or an addition.
    Engine::Vec3 cameraPosition{};
};

} // namespace Content::Scripts::UI::New
