/*
 * Labels pickups with icon, amount and a scale taken from their distance to the main camera. The
 * loot system's spawn and release events add and remove the records, whose values the view turns
 * into picture, text and scale. The camera position is shared through a member: OnUpdate and
 * CanTrack store it, and RefreshData measures from it, so it has to be stored first.
 */
#include "legacy/ui/world/WorldLootWindow.h"

#include "engine/reactive/Reaction.h"
#include "engine/render/Camera.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/MathExtension.h"
#include "legacy/units/loot/LootData.h"
#include "legacy/units/systems/CameraRig.h"
#include "legacy/units/systems/LootSpawnSystem.h"

#include <algorithm>

namespace Content::Scripts::UI::New {

using Systems::Loot::LootSpawnSystem;

float WorldUILootView::ScaleAt(float distance)
{
    // At distance 50 the quotient is 50 / 100 = 0.5, which MIN_SCALE raises to 1. With these
    // constants every distance from 0 up gives a scale of 1.
    return BASE_SCALE * std::max(DISTANCE_MODIFIER / (distance + DISTANCE_MODIFIER), MIN_SCALE);
}

void WorldUILootView::OnUpdateData()
{
    // Each reaction reads one field, which keeps the often changing distance apart from the icon
    // and the text.
    Engine::React(ViewLifetime(),
                  [this] { Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, Data()->Icon.Value()); });
    Engine::React(ViewLifetime(), [this] {
        const float value = Data()->Amount.Value();
        amount->SetText(value > 1 ? Extensions::MathExtension::Format(value) : std::string());
    });
    Engine::React(ViewLifetime(), [this] { Object().SetLocalScale(ScaleAt(Data()->Distance.Value())); });
}

void WorldLootWindow::OnStart(ByController by)
{
    WorldUIWindow::OnStart(by);
    lootSpawnSystem = Utils::Service<LootSpawnSystem>::Get();
    // Without a loot system nothing is subscribed, and OnDestroy checks the same reference before
    // it unsubscribes.
    if (!lootSpawnSystem)
        return;
    lootSpawnSystem->OnLootSpawned.Subscribe(*this, &WorldLootWindow::CreateView);
    lootSpawnSystem->OnLootReleased.Subscribe(*this, &WorldLootWindow::RemoveView);
}

void WorldLootWindow::OnUpdate(ByController by)
{
    const std::optional<Engine::Vec3> camera = CameraPosition();
    if (!camera)
        return;
    // Stored before the base update, so that the records refreshed there are measured from this
    // frame's camera.
    cameraPosition = *camera;
    WorldUIWindow::OnUpdate(by);
}

bool WorldLootWindow::CanTrack(Loot::Loot& /*loot*/)
{
    const std::optional<Engine::Vec3> camera = CameraPosition();
    // A pickup can be added between updates, so the position is taken again here for its first
    // distance.
    if (camera)
        cameraPosition = *camera;
    return camera.has_value();
}

void WorldLootWindow::FillData(Loot::Loot& loot, WorldUILootData& record)
{
    RefreshData(loot, record);
}

void WorldLootWindow::RefreshData(Loot::Loot& loot, WorldUILootData& record)
{
    // A pickup without data keeps its earlier icon and amount; its distance is still updated.
    if (const auto& data = loot.Data()) {
        record.Icon.SetValue(data->RewardKey());
        record.Amount.SetValue(static_cast<float>(data->Quantity()));
    }
    record.Distance.SetValue(Engine::Distance(cameraPosition, loot.Object().Position()));
}

void WorldLootWindow::OnDestroy()
{
    if (lootSpawnSystem) {
        lootSpawnSystem->OnLootSpawned.Unsubscribe(*this);
        lootSpawnSystem->OnLootReleased.Unsubscribe(*this);
    }
    WorldUIWindow::OnDestroy();
}

std::optional<Engine::Vec3> WorldLootWindow::CameraPosition()
{
    const Cameras::MainCamera* main = Utils::Service<Cameras::MainCamera>::Get();
    const Engine::Camera* camera = main ? main->OriginalCamera() : nullptr;
    if (!camera)
        return std::nullopt;
    return camera->Object().Position();
}

} // namespace Content::Scripts::UI::New
