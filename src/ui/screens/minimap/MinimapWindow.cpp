/*
 * Runs the minimap window: it sets up the map, fog, icons and controls on opening, and keeps the
 * map placed around the player while open. ShowSceneMap goes first in OnOpen, because the fog and
 * the icons take their bounds from the entry it picks. In each late update the panning and the
 * icons advance before the map is placed and the fog revealed. The mode sets the zoom and whether
 * the map can be dragged.
 */
#include "ui/screens/minimap/MinimapWindow.h"

#include "combat/units/PlayerController.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/SequencePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/screens/minimap/MinimapDragHandler.h"
#include "world/map/LocationZone.h"
#include "world/root/GameManager.h"
#include "world/systems/LocationNotificationSystem.h"

namespace Vardello::UI::Minimap {

namespace {

std::string PlayerLocation()
{
    const PlayerController* player = Service<PlayerController>::Get();
    return player && player->currentLocation ? player->currentLocation->Value() : "";
}

} // namespace

float MinimapWindow::GetCurrentZoom() const
{
    return mode == MinimapMode::Expanded ? currentSceneEntry.ExpandedZoom() : currentSceneEntry.CompactZoom();
}

void MinimapWindow::CheatRevealAllFog()
{
    if (fog)
        fog->RevealAll();
}

void MinimapWindow::OnOpen()
{
    ShowSceneMap();
    CreateFog();
    ListenToControls();
    // Positions on the map are worked out from the bounds, so without them there are no icons.
    // Player() then stays null, and OnLateUpdate stops before it places the map.
    if (currentSceneEntry.HasBounds())
        icons.Open(currentSceneEntry.worldBounds, backgroundImage->Rt().LocalRect());
    FollowLocation();
}

void MinimapWindow::OnClose()
{
    // Has to come before the reset, which destroys the mask that is to be saved.
    SaveFog();
    fog.reset();
    icons.Close();
    if (defenseContainer)
        defenseContainer->Clear();

    // It opens compact again.
    if (mode == MinimapMode::Expanded && expandAnimation) {
        // Completing the backward run at once spares the closed window an animation that is still
        // under way.
        expandAnimation->PlayBackward();
        expandAnimation->Kill(KillMode::Complete);
    }
    SetMode(MinimapMode::Compact);
    // Drops the drag and any glide, so that the next opening starts centred on the player.
    panning = {};
}

void MinimapWindow::OnLateUpdate()
{
    if (!IsOpen())
        return;
    panning.Update();
    icons.Update();
    // Asked for after icons.Update, which releases views whose element is gone; the pointer is
    // fetched anew each frame for the same reason.
    const IMapElement* player = icons.Player();
    if (!player)
        return;
    UpdatePlayerCenter(*player);
    if (fog) {
        // The first call paints the lasting mask at intervals, the second moves the clearing in
        // the material every frame.
        fog->TryReveal(player->Position());
        fog->UpdateRealtimeReveal(player->Position());
    }
}

void MinimapWindow::OnPause(bool paused)
{
    // A paused application may be ended without this window being closed first.
    if (paused)
        SaveFog();
}

void MinimapWindow::ShowSceneMap()
{
    const GameManager* game = GameManager::Instance();
    const MinimapConfig* config = game ? game->minimapConfig.get() : nullptr;
    if (const MinimapSceneEntry* entry = config ? config->GetEntry(Scenes::CurrentName()) : nullptr) {
        // A copy, since a pointer into the config's vector would not outlast the adding of another
        // entry.
        currentSceneEntry = *entry;
        backgroundImage->SetSprite(entry->mapSprite);
    }
    minimapContainer->SetAngle(mapRotationZ);
}

void MinimapWindow::CreateFog()
{
    if (!fogLayer)
        return;
    // The fog divides by the size of the bounds, so a scene without bounds gets none, and its
    // layer is hidden.
    const bool hasFog = currentSceneEntry.enableFogOfWar && currentSceneEntry.HasBounds();
    fogLayer->Object().SetActive(hasFog);
    const PlayerController* player = Service<PlayerController>::Get();
    if (hasFog)
        fog.emplace(*fogLayer, currentSceneEntry.worldBounds, FogMaskSize, player ? player->Position() : Vec3(0));
}

void MinimapWindow::SaveFog()
{
    if (fog)
        fog->Save();
}

void MinimapWindow::ListenToControls()
{
    // The drag comes in screen pixels, the panning counts in canvas units: at a scale factor of 2,
    // 30 pixels move the map by 15.
    if (dragHandler)
        dragHandler->OnDragDelta.Subscribe(
            WhileOpen(), [this](Vec2 pixels) { panning.Drag(pixels / Canvas::RootOf(Object())->ScaleFactor()); });
    if (zoomButton)
        zoomButton->OnClick.Subscribe(WhileOpen(), [this] { OnExpandClick(); });
    // The compact layout is read from the icon itself, before SetMode first writes to it. On a
    // later opening this still holds, because OnClose has put the icon back to compact.
    if (zoomButtonIcon) {
        zoomIconCompactPosY = zoomButtonIcon->Rt().AnchoredPosition().y;
        zoomIconCompactHeight = zoomButtonIcon->Rt().SizeDelta().y;
    }
    SetMode(MinimapMode::Compact);
}

void MinimapWindow::FollowLocation()
{
    using Map::LocationZone;
    Map::LocationZonesCache& locations = Map::LocationZonesCache::Instance();
    // Covers a zone that registers only after the window has opened. The subscription below covers
    // a change of location, and the lookup at the end a zone that is already there.
    locations.OnRegister.Subscribe(WhileOpen(), [this](const std::string& key, LocationZone& zone) {
        if (key == PlayerLocation())
            ShowDefense(zone);
    });
    Systems::LocationNotificationSystem::OnLocationChanged().Subscribe(
        WhileOpen(), [this](LocationZone& zone) { ShowDefense(zone); });
    if (const LocationZone* zone = locations.Get(PlayerLocation()))
        ShowDefense(*zone);
}

void MinimapWindow::ShowDefense(const Map::LocationZone& zone)
{
    if (defenseContainer)
        defenseContainer->Show(zone.typicalDefense);
}

void MinimapWindow::OnExpandClick()
{
    // A click during the animation is dropped, so that the mode and the direction of the animation
    // stay in step.
    if (expandAnimation && expandAnimation->IsPlaying())
        return;
    if (mode == MinimapMode::Compact) {
        SetMode(MinimapMode::Expanded);
        if (expandAnimation)
            expandAnimation->Play();
    } else {
        SetMode(MinimapMode::Compact);
        if (expandAnimation)
            expandAnimation->PlayBackward();
        // The compact map cannot be dragged, so an offset left from the expanded one begins to
        // wear off now instead of after the usual delay.
        panning.StartRecenter();
    }
}

void MinimapWindow::SetMode(MinimapMode value)
{
    mode = value;
    const bool isExpanded = mode == MinimapMode::Expanded;
    if (dragHandler)
        dragHandler->SetDragEnabled(isExpanded);
    // Comes after the drag handler has been switched, which has to happen in a window without this
    // icon too.
    if (!zoomButtonIcon)
        return;
    // A sprite that is not set leaves the present picture, while position and height still change.
    if (const Sprite& sprite = isExpanded ? zoomIconExpanded : zoomIconCompact)
        zoomButtonIcon->SetSprite(sprite);
    RectTransform& rect = zoomButtonIcon->Rt();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, isExpanded ? zoomIconExpandedPosY : zoomIconCompactPosY});
    rect.SetSizeDelta({rect.SizeDelta().x, isExpanded ? zoomIconExpandedHeight : zoomIconCompactHeight});
}

void MinimapWindow::UpdatePlayerCenter(const IMapElement& player)
{
    const float zoom = GetCurrentZoom();
    if (const Vec3 scale(zoom, zoom, 1); scale != minimapContainer->Object().LocalScale())
        minimapContainer->Object().SetLocalScale(scale);
    // The player's place is given in units of the unscaled map and Place applies the zoom, which
    // has to be the one the container was just scaled by. Otherwise the player would drift from
    // the centre.
    minimapContainer->SetAnchoredPosition(panning.Place(minimapContainer->Parent()->LocalRect(),
                                                        backgroundImage->Rt().Size(), icons.MapPosition(player), zoom,
                                                        mapRotationZ));
}

} // namespace Vardello::UI::Minimap
