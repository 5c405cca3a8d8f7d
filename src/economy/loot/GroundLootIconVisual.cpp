/*
 * Hides a pickup's meshes and shows a world-space canvas with an icon and an optional background
 * in their place. The two Apply methods choose key, sprite and sizes for Bind, which builds the
 * canvas on first use and later only refills it. Unbind undoes the swap but keeps the canvas for
 * the next Bind.
 */
#include "economy/loot/GroundLootIconVisual.h"

#include "combat/Balance/ComboBalance.h"
#include "economy/loot/LootExtensions.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/SimLootConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"

namespace Vardello::Loot {

void GroundLootIconVisual::ApplyComboShard(SceneObject& root, const ShardsLoot& loot, const SimLootConfig* config)
{
    const ComboRarity rarity = Balance::ComboBalance::GetComboRarityByKey(loot.comboKey);
    // Without a configuration the sprite is empty, and Bind then switches the background off.
    const Sprite background = config ? config->GetComboRarityBackgroundSprite(rarity) : Sprite();
    root.GetOrAdd<GroundLootIconVisual>().Bind(loot.StackKey(), background, "ComboShardGroundIcon", 72, 48);
}

void GroundLootIconVisual::ApplyStat(SceneObject& root, const StatLoot& loot)
{
    root.GetOrAdd<GroundLootIconVisual>().Bind(LootExtensions::GetPopupIconKey(&loot), {}, "StatGroundIcon", 58, 42);
}

void GroundLootIconVisual::Bind(std::string_view iconKey, Sprite backgroundSprite, std::string visualName,
                                float visualSize, float iconSize)
{
    ShowModel(false);
    if (!billboardRoot)
        CreateCanvas();
    billboardRoot->Object().SetName(std::move(visualName));
    billboardRoot->Object().SetActive(true);
    billboardRoot->SetSizeDelta(Vec2(visualSize));

    background->Rt().SetSizeDelta(Vec2(visualSize));
    // The sprite must be tested before the next line moves it away.
    background->SetEnabled(static_cast<bool>(backgroundSprite));
    background->SetSprite(std::move(backgroundSprite));
    icon->Rt().SetSizeDelta(Vec2(iconSize));
    icon->SetSprite(Icons::Get(iconKey));
}

void GroundLootIconVisual::Unbind()
{
    ShowModel(true);
    if (billboardRoot)
        billboardRoot->Object().SetActive(false);
}

// Takes on the camera's rotation rather than looking at its position, so the icon stays parallel
// to the screen. Running after the camera keeps it from lagging a frame behind.
void GroundLootIconVisual::OnAfterCamera()
{
    if (const Camera* camera = Camera::Main(); camera && billboardRoot)
        billboardRoot->Object().SetRotation(camera->Object().Rotation());
}

void GroundLootIconVisual::CreateCanvas()
{
    constexpr int SortingOrder = 20;
    constexpr Vec3 AboveGround{0, 0.75f, 0};

    billboardRoot = RectTransform::Create("GroundIcon", Object());
    SceneObject& canvas = billboardRoot->Object();
    canvas.Add<Canvas>(CanvasMode::World, SortingOrder).receivesPointers = false;
    canvas.SetLocalPosition(AboveGround);
    // Turns canvas units into metres: a shard's 72-unit background is 0.72 m wide.
    canvas.SetLocalScale(WorldScale);
    background = RectTransform::Create("Background", canvas).Object().Add<Image>();
    icon = RectTransform::Create("Icon", canvas).Object().Add<RawImage>();
}

void GroundLootIconVisual::ShowModel(bool shown)
{
    // Includes inactive children, so a mesh whose object is switched on later does not appear
    // beside the icon, and Unbind restores the same set. It enables every mesh renderer, even one
    // that was disabled before Bind.
    for (MeshRenderer* model : Object().FindAllInChildren<MeshRenderer>(Inactive::Include))
        model->SetEnabled(shown);
}

} // namespace Vardello::Loot
