/*
 * After the camera has moved, decides whether the gym's arrow shows, then places it on a circle
 * round the player's spot on the screen. OnAfterCamera asks for a camera, full energy, no open
 * window, a station and the rule's consent; failing one of them, it hides the arrow and drops the
 * eased placement. Otherwise PlacementFor computes where the arrow belongs and EaseTowards moves
 * the stored placement there, which is then written to the view. The quest's arrow is read through
 * its service, so that this one can step aside or leave out its distance. The arrow must exist
 * before PlacementFor runs, because its viewsRoot converts the screen point.
 */
#include "world/systems/SlotTrainerPointerSystem.h"

#include "combat/stats/GlobalStats.h"
#include "combat/units/PlayerController.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerPointer.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/ui/SimWindowBase.h"
#include "foundation/ui/SimWindowsController.h"
#include "world/systems/NearestToPlayer.h"
#include "world/systems/QuestActiveStepPointerSystem.h"

#include <algorithm>
#include <cmath>

namespace Vardello::Systems {

using SlotTrainer::SlotTrainerStation;

namespace {

/// Within how many radians of the quest's arrow the gym's arrow steps aside, and how far, in its root's units.
constexpr float QuestArrowClearance = 0.6f;
constexpr float SideStep = 130;
/// A quest's target so near the station, in metres, is the station itself.
constexpr float SamePlace = 3;

// Null when there is no quest pointer system, when its arrow was never made, and when the arrow or
// a parent of it is inactive.
const QuestStepPointer* ShownQuestArrow()
{
    const auto* quests = Service<QuestActiveStepPointerSystem>::Get();
    const QuestStepPointer* arrow = quests ? quests->Pointer() : nullptr;
    return arrow && arrow->Object().IsActiveInHierarchy() ? arrow : nullptr;
}

/// Whether the quest's arrow shows and leads to the station too, so that its distance tells the way to both.
bool QuestArrowLeadsTo(Vec3 station)
{
    const SceneObject* goal = ShownQuestArrow() ? QuestActiveStepPointerSystem::FindTarget() : nullptr;
    return goal && Distance(goal->Position(), station) < SamePlace;
}

/// Where the quest's arrow stands round the player on the screen, as a bearing clockwise from straight up; none
/// while it is hidden.
std::optional<float> QuestArrowBearing(const Camera& camera, Vec3 player)
{
    const QuestStepPointer* arrow = ShownQuestArrow();
    if (!arrow)
        return std::nullopt;
    // With x as the first argument, atan2 measures clockwise from up: an offset of (50, 0) gives
    // about 1.57, a quarter turn to the right.
    const Vec2 away =
        Vec2(camera.WorldToScreenPoint(arrow->Object().Position())) - Vec2(camera.WorldToScreenPoint(player));
    return std::atan2(away.x, away.y);
}

} // namespace

void SlotTrainerPointerSystem::OnCreate()
{
    Service<SlotTrainerPointerSystem>::Set(this);
}

bool SlotTrainerPointerSystem::IsPlayerEnergyFull() const
{
    const PlayerController* player = Service<PlayerController>::Get();
    // The margin absorbs rounding and slow last fractions: with a maximum of 100 and the default
    // of 0.01, 99.99 already counts as full. Without a player the answer is no.
    return player && player->Energy() >= Stats::GlobalStats::EnergyMax().Value() - fullEnergyEpsilon;
}

bool SlotTrainerPointerSystem::IsAnyWindowOpen()
{
    const SimWindowsController* controller = Service<SimWindowsController>::Get();
    return controller && std::ranges::any_of(controller->windows, [](const SimWindowBase* window) {
               return window && window->IsOpen() && !window->IsConstant();
           });
}

// Searches twice, and both searches pass over stations whose zone is closed. An empty zone key
// matches no station in the first, so without a player or a zone the second decides.
SlotTrainerStation* SlotTrainerPointerSystem::FindTargetStation()
{
    const PlayerController* player = Service<PlayerController>::Get();
    const std::string zoneKey = player ? player->CurrentMapZoneKey() : std::string();
    const auto& stations = SlotTrainerCache::Instance().Values();
    SlotTrainerStation* local = NearestToPlayer(stations, [&zoneKey](const SlotTrainerStation& station) {
        return !zoneKey.empty() && station.ZoneKey() == zoneKey && station.IsZoneOpen();
    });
    return local ? local : NearestToPlayer(stations, std::mem_fn(&SlotTrainerStation::IsZoneOpen));
}

void SlotTrainerPointerSystem::HidePointer()
{
    if (pointer)
        pointer->Object().SetActive(false);
    smoothed.reset();
}

void SlotTrainerPointerSystem::OnAfterCamera()
{
    const Camera* camera = Camera::Main();
    SlotTrainerStation* station = camera && IsPlayerEnergyFull() && !IsAnyWindowOpen() ? FindTargetStation() : nullptr;
    if (!station) {
        HidePointer();
        return;
    }
    const Vec3 player = FindPlayerObject()->Position();
    const float distance = Distance(player, station->Position());
    if (!rule.ShouldShow(station->Position(), distance)) {
        HidePointer();
        return;
    }

    // Made on first need and kept while hidden, so later showings reuse it.
    if (!pointer)
        pointer = SceneObjectPool::Instantiate(pointerTemplate, {}, {}).Get<SlotTrainer::SlotTrainerPointer>();
    pointer->station = station;
    pointer->Object().SetActive(true);
    EaseTowards(PlacementFor(*camera, player, station->Position()));
    pointer->containerRect->SetAnchoredPosition(Vec2(smoothed->position));
    pointer->UpdateView(distance, smoothed->angle);
    // One place is told one distance.
    if (pointer->distanceText)
        pointer->distanceText->Object().SetActive(!QuestArrowLeadsTo(station->Position()));
}

SlotTrainerPointerSystem::Placement SlotTrainerPointerSystem::PlacementFor(const Camera& camera, Vec3 player,
                                                                           Vec3 station) const
{
    // Height is dropped from all three vectors, so the camera's tilt does not bend the bearing.
    // The two dot products are the station's offsets to the camera's right and ahead; 3 m of each
    // gives 45 degrees. Only their ratio matters, so toStation keeps its length.
    const Vec3 toStation = Flat(station - player);
    const float bearing = std::atan2(glm::dot(Normalized(Flat(camera.Object().Right())), toStation),
                                     glm::dot(Normalized(Flat(camera.Object().Forward())), toStation));
    // By the defaults, a bearing of 0 puts the arrow 110 pixels above the player's point, and a
    // quarter turn puts it 80 to the right and 30 up.
    const Vec2 onScreen = Vec2(camera.WorldToScreenPoint(player)) +
                          Vec2(std::sin(bearing), std::cos(bearing)) * circleRadius + Vec2(0, yOffsetPx);
    const Vec2 aside = SideStepFrom(bearing, QuestArrowBearing(camera, player));
    // The side step is in the root's units, so it is added after the conversion from pixels.
    return {Vec3(pointer->viewsRoot->ScreenToLocal(onScreen) + aside, 0), bearing * RadToDeg};
}

Vec2 SlotTrainerPointerSystem::SideStepFrom(float bearing, std::optional<float> questArrow)
{
    if (!questArrow)
        return {};
    // DeltaAngle works in degrees and wraps: bearings of 3.1 and -3.1 are about 0.08 apart, not
    // 6.2.
    const float apart = DeltaAngle(*questArrow * RadToDeg, bearing * RadToDeg) / RadToDeg;
    if (std::abs(apart) >= QuestArrowClearance)
        return {};
    // Square to its own way, up the screen rather than down among the HUD's buttons.
    const Vec2 clockwise(std::cos(bearing), -std::sin(bearing));
    // A bearing of 0.5 has a clockwise side of (0.88, -0.48), which points down, so it is reversed
    // to about (-114, 62). A bearing of 0 steps 130 to the right.
    return clockwise * (clockwise.y < 0 ? -SideStep : SideStep);
}

void SlotTrainerPointerSystem::EaseTowards(const Placement& wanted)
{
    if (!smoothed) {
        smoothed = wanted;
        return;
    }
    const float dt = Time::Delta();
    // SmoothDamp carries its speed from frame to frame in the stored velocity; the one in wanted
    // is not used.
    smoothed->position = SmoothDamp(smoothed->position, wanted.position, smoothed->velocity, positionSmoothTime, dt);
    // The exponential makes the easing independent of the frame rate: at sharpness 18, a frame of
    // 1/60 s covers about 26% of what is left. DeltaAngle takes the short way round, so going from
    // 170 to -170 climbs towards 190.
    smoothed->angle += DeltaAngle(smoothed->angle, wanted.angle) * Clamp01(1 - std::exp(-angleSmoothSharpness * dt));
}

} // namespace Vardello::Systems
