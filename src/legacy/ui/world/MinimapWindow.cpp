/*
 * Turns map elements into icons over the active location's map. Create and Remove keep one record
 * per element, and UpdateContent binds one map view to the location and the icon views to the
 * records. Each update copies the elements' state into their records first, then PlaceItems moves
 * the icons and the map from those records. Closing drops the views but leaves the records, which
 * last until elements.End().
 */
#include "legacy/ui/world/MinimapWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/ui/world/MapUtils.h"
#include "legacy/units/systems/CameraRig.h"

#include <cmath>

namespace Content::Scripts::UI::New::Map {

using DataModels::LocationsModel;
using DataModels::MapItemsModel;
using Helpers::New::WorldUIMinimapData;
using Helpers::New::WorldUIMinimapItemView;

namespace {

/// The heading about the vertical axis, in degrees from 0 to 360.
float YawOf(Engine::Quat rotation)
{
    // Only the horizontal part of the forward vector counts: +z gives 0 and +x gives 90, while -x
    // gives -90 from atan2 and so becomes 270.
    const Engine::Vec3 forward = rotation * Engine::Vec3(0, 0, 1);
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    return yaw < 0 ? yaw + 360 : yaw;
}

std::shared_ptr<DataModels::LocationModel> ActiveLocation()
{
    const LocationsModel* locations = Utils::Service<LocationsModel>::Get();
    return locations ? locations->ActiveLocation() : nullptr;
}

} // namespace

void MinimapWindow::RegisterService()
{
    ServiceWindow::RegisterService();
    Utils::Service<DataModels::IMapElementsHost>::Set(this);
}

void MinimapWindow::OnAwake()
{
    elements.Begin();
}

void MinimapWindow::Create(DataModels::IMapElement& element)
{
    if (elements.Contains(element))
        return;
    std::shared_ptr<WorldUIMinimapData> record = elements.MakeRecord();
    // The record is filled before it is added, so an element whose map item cannot be found leaves
    // no half-filled record in the list.
    if (!Refresh(element, *record))
        return;
    elements.Add(element, std::move(record));
}

bool MinimapWindow::Refresh(const DataModels::IMapElement& element, WorldUIMinimapData& record)
{
    // Every frame refreshes every element, and its key seldom changes (an NPC's, when he has something to say): the
    // map item is looked up again only then.
    const std::string key = element.MapItemKey();
    // An empty key goes to the lookup every time, so it cannot pass as unchanged against a record
    // whose key is empty too. A failed lookup returns before anything is written, and the record
    // keeps its earlier values.
    if (key.empty() || key != record.MapItemKey.Value()) {
        const MapItemsModel* items = Utils::Service<MapItemsModel>::Get();
        const std::shared_ptr<DataModels::MapItemModel> item = items ? items->TryGet(key) : nullptr;
        if (!item)
            return false;
        record.MapItemKey.SetValue(item->Key());
        record.CanRotate.SetValue(item->CanRotate());
        record.Scale.SetValue(item->Scale());
    }
    record.IsPlayer.SetValue(element.IsPlayer());
    record.Position.SetValue(element.Position());
    record.Rotation.SetValue(element.Rotation());
    return true;
}

void MinimapWindow::UpdateContent()
{
    Engine::React(WindowLifetime(), [this] {
        const std::shared_ptr<DataModels::LocationModel> location = ActiveLocation();
        if (!location) {
            ClearSoloView(minimapView);
            return;
        }
        // The cast is unchecked, so the location's map must really be a MapModel, and one already
        // owned by a shared pointer, whose ownership is shared here.
        const auto map = std::static_pointer_cast<DataModels::MapModel>(location->Map().shared_from_this());
        UpdateBaseSoloView<MinimapView>(map, minimapView, minimapViewTemplate, *minimapRoot, 1);
    });
    // Set up after the map's reaction because the icons are parented to the map view's elements
    // root; without a map view there is nothing to bind them to.
    Engine::React(WindowLifetime(), [this] {
        const auto& records = ElementsData();
        if (minimapView)
            UpdateListBaseViews<WorldUIMinimapItemView>(records, minimapItemViews, minimapItemViewTemplate,
                                                        minimapView->MinimapElementsRoot(), 5, 9999);
    });
}

void MinimapWindow::OnUpdate(ByController)
{
    // The result of Refresh is ignored here: an element whose map item has gone keeps its record,
    // with the last values written. Records are refreshed even on frames when the checks below
    // skip the placing.
    elements.ForEach(
        [](const DataModels::IMapElement& element, WorldUIMinimapData& record) { Refresh(element, record); });
    const Cameras::MainCamera* camera = Utils::Service<Cameras::MainCamera>::Get();
    const std::shared_ptr<DataModels::LocationModel> location = ActiveLocation();
    if (!camera || !camera->OriginalCamera() || !location || !minimapView)
        return;
    PlaceItems(*location);
}

void MinimapWindow::PlaceItems(const DataModels::LocationModel& location)
{
    const Engine::Rect worldRect = location.LocationSize();
    const Engine::Rect mapRect = minimapView->MinimapRectTransform().LocalRect();
    const float scale = location.Map().Scale();
    for (WorldUIMinimapItemView* view : minimapItemViews) {
        if (!view)
            continue;
        const WorldUIMinimapData& record = *view->Data();
        const Engine::Vec3 position = record.Position.Value();
        // The ground plane is x and z, so the world's z becomes the map's y and height is dropped.
        // The location's map scale is applied after the mapping: a mapped 25 at scale 2 becomes
        // 50.
        const Engine::Vec2 onMap =
            Helpers::New::MapUtils::WorldToMapPosition(worldRect, mapRect, {position.x, position.z}) * scale;
        view->Rt().SetAnchoredPosition(onMap + mapOffset);
        // Yaw grows from +z towards +x, which on the map is from up to right, so it is negated: a
        // yaw of 90 gives an angle of -90. Items that cannot rotate stay upright.
        view->Rt().SetAngle(record.CanRotate.Value() ? -YawOf(record.Rotation.Value()) : 0);
        if (record.IsPlayer.Value()) {
            // With the player's point at (30, -10) the map moves to (-30, 10), and the two add up
            // to zero. The offset is a member, so it carries over to later frames.
            mapOffset = -onMap;
            minimapView->MinimapRectTransform().SetAnchoredPosition(mapOffset);
        }
    }
}

void MinimapWindow::OnClose()
{
    ClearSoloView(minimapView);
    ClearListViews(minimapItemViews);
}

void MinimapWindow::OnDispose()
{
    elements.End();
    AWindow::OnDispose();
}

void MinimapWindow::OnDestroy()
{
    // Disposal and destruction both end the element list, so End may be called twice on one
    // window.
    elements.End();
    AWindow::OnDestroy();
}

} // namespace Content::Scripts::UI::New::Map
