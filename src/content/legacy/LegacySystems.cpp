#include "content/legacy/LegacySystems.h"

#include "content/economy/Pickups.h"
#include "content/economy/Trinkets.h"
#include "content/legacy/LegacyBreakables.h"
#include "content/legacy/LegacySceneNumbers.h"
#include "content/ui/kit/Theme.h"
#include "content/world/CameraRig.h"
#include "content/world/Signs.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "foundation/ui/StyleAsset.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/units/loot/Loot.h"
#include "legacy/units/props/PropsSystem.h"
#include "legacy/units/signs/Bounce.h"
#include "legacy/units/systems/DynamicCameraOffsetSystem.h"
#include "legacy/units/systems/FocusCameraSystem.h"
#include "legacy/units/systems/KillCameraSlowdownSystem.h"
#include "legacy/units/systems/LootSpawnSystem.h"
#include "legacy/units/systems/NpcQuestSignHandlerSystem.h"
#include "legacy/units/systems/PlayerTargetHighlightSystem.h"
#include "legacy/units/systems/QuestActiveStepPointerSystem.h"
#include "legacy/units/systems/UnitQuestTargetMarkSystem.h"

namespace Vardello::Content {

namespace {

namespace Signs = ::Content::Scripts::Signs;
namespace Systems = ::Content::Scripts::Systems;
using Tallomer::StyleComponents::StyleAssets::ColorStyleAsset;

/// How much closer the camera comes while the player fights or stands than while he roams.
constexpr float CombatCloseUp = 0.8f;

/// The follow offset of the live game's camera at that distance, down its pitch.
Vec3 OffsetAt(float distance)
{
    const float pitch = glm::radians(CameraPitch);
    return {0, distance * std::sin(pitch), -distance * std::cos(pitch)};
}

/// The rarities whose glow a pickup takes, in the colours of the live game's rarity frames.
std::shared_ptr<const ColorStyleAsset> RarityGlows()
{
    ColorStyleAsset::Variants variants;
    for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary"})
        variants.emplace_back(rarity, Kit::Tones::ForRarity(rarity).light);
    return std::make_shared<const ColorStyleAsset>("Rarities", std::move(variants));
}

/// A glowing coin at knee height with its shadow: what a dead enemy's reward looks like until it flies in.
Template PickupTemplate()
{
    MeshBuilder coin;
    coin.Glow(0.55f);
    Trinkets::AddCoin(coin, {0, 0.45f, 0}, 0.3f, Euler(75, 30, 0));
    const std::shared_ptr<const Mesh> mesh = coin.Build();
    const std::shared_ptr<const Material> sparkle = Materials::Additive(Colors::White, Textures::Star());
    const std::shared_ptr<const ColorStyleAsset> glows = RarityGlows();
    return Template("LegacyPickup", [=](SceneObject& root) {
        root.AddChild("Model").Add<MeshRenderer>(mesh);
        root.Add<BlobShadow>(0.3f);
        auto& loot = root.Add<::Content::Scripts::Loot::Loot>();
        loot.glowFx1 = root.AddChild("Sparkles", {0, 0.45f, 0}).Add<ParticleSystem>(PickupSparkles(), sparkle);
        loot.raritiesColor = glows;
    });
}

/// A flat golden ring on the ground under the player's target.
Template TargetRingTemplate()
{
    MeshBuilder ring;
    ring.Paint(Kit::Tones::Gold.light).Ring({}, 0.55f, 0.7f, 32);
    const std::shared_ptr<const Mesh> mesh = ring.Build();
    return Template("LegacyTargetRing",
                    [mesh](SceneObject& root) { root.Add<MeshRenderer>(mesh, Materials::Unlit()); });
}

/// A golden arrow flat on the ground beside the player, its tip on its forward axis.
Template QuestArrowTemplate()
{
    MeshBuilder arrow;
    arrow.Paint(Kit::Tones::Gold.base, Kit::Tones::Gold.light);
    arrow.Box({0, 0, 0.1f}, {0.22f, 0.06f, 0.5f});
    arrow.Push({0, 0, 0.35f}, Euler(90, 0, 0)).Lathe({}, {{0.32f, 0}, {0, 0.4f}}, 3).Pop();
    const std::shared_ptr<const Mesh> mesh = arrow.Build();
    return Template("LegacyQuestArrow", [mesh](SceneObject& root) {
        root.AddChild("Arrow").Add<MeshRenderer>(mesh, Materials::Unlit());
        root.Add<::Content::Scripts::Signs::QuestStepPointer>();
    });
}

/// The loot's timings from the scene data: how long a far pickup waits before it flies in, and the least time between
/// two pickups.
void ReadLootTuning(Systems::Loot::LootSpawnSystem& loot)
{
    const AssetNode tuning = LegacySystemTuning("loot");
    tuning.AllowOnly({"visualizeTimer", "spawnDelay"});
    loot.visualizeTimer = ReadPositive<float>(tuning, "visualizeTimer");
    loot.spawnDelay = ReadNotNegative<float>(tuning, "spawnDelay");
}

/// The cameras' blends from the scene data, in seconds: to the focus camera and back, and into and out of a fight.
void ReadCameraTuning(Systems::FocusCameraSystem& focus, Systems::DynamicCameraOffsetSystem& offsets)
{
    const AssetNode tuning = LegacySystemTuning("cameras");
    tuning.AllowOnly(
        {"focusTransitionTime", "returnTransitionTime", "toCombatTransitionTime", "toNonCombatTransitionTime"});
    focus.focusTransitionTime = ReadPositive<float>(tuning, "focusTransitionTime");
    focus.returnTransitionTime = ReadPositive<float>(tuning, "returnTransitionTime");
    offsets.toCombatTransitionTime = ReadPositive<float>(tuning, "toCombatTransitionTime");
    offsets.toNonCombatTransitionTime = ReadPositive<float>(tuning, "toNonCombatTransitionTime");
}

} // namespace

// The camera systems find the scene's cameras in their slots.
void AddLegacySystems(SceneObject& parent)
{
    SceneObject& systems = parent.AddChild("Systems");
    systems.Add<EnergySystem>();
    systems.Add<::Content::Scripts::Props::PropsSystem>().propLayerMask = Layers::Bit(LegacyPropsLayer());
    systems.Add<Systems::UnitQuestTargetMarkSystem>().questUnitMarkerTemplate =
        QuestTargetMarker("QuestUnitMarker", [](SceneObject& root) { root.Add<Signs::QuestUnitMarker>(); });
    auto& offsets = systems.Add<Systems::DynamicCameraOffsetSystem>();
    offsets.nonCombatOffset = OffsetAt(FollowDistance) + LegacyLookAhead;
    offsets.combatOffset = OffsetAt(FollowDistance * CombatCloseUp) + LegacyLookAhead;
    ReadCameraTuning(systems.Add<Systems::FocusCameraSystem>(), offsets);
    systems.Add<Systems::KillCameraSlowdownSystem>();
    auto& loot = systems.Add<Systems::Loot::LootSpawnSystem>();
    loot.pickupTemplate = PickupTemplate();
    ReadLootTuning(loot);
    systems.Add<Systems::NpcQuestSignHandlerSystem>().questSignTemplate =
        NewQuestSign("QuestSign", [](SceneObject& root) { root.Add<Signs::QuestSign>(); });
    systems.Add<Systems::PlayerTargetHighlightSystem>().pointerTemplate = TargetRingTemplate();
    systems.Add<Systems::QuestActiveStepPointerSystem>().pointerTemplate = QuestArrowTemplate();
}

} // namespace Vardello::Content
