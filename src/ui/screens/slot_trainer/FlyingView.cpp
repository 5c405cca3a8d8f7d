/*
 * Shows an amount, flies it to a counter through a prepared sequence and gives the view back to
 * the pool. SetData comes before Play, because the trail takes its colour from the styled text.
 */
#include "ui/screens/slot_trainer/FlyingView.h"

#include "engine/tween/SequencePlayer.h"
#include "engine/ui/Text.h"
#include "foundation/services/SceneObjectPool.h"
#include "foundation/text/FormatUtils.h"
#include "ui/screens/slot_trainer/UITrail.h"

namespace Vardello::UI::Trainings {

void FlyingView::SetData(std::string_view statKey, float value)
{
    textColorStyle->Apply(statKey);
    valueText->SetText(fmt::format("{} {}", value >= 0 ? "+" : "", FormatUtils::Format(value)));
}

void FlyingView::Play(const RectTransform& destination, float delay, std::function<void()> onComplete)
{
    target->Object().SetPosition(destination.WorldCenter());
    onCompleteCallback = std::move(onComplete);

    content->SetAnchoredPosition({});
    content->Object().SetLocalScale(0);
    UITrail& flightTrail = EnsureTrail();
    flightTrail.sampleSource = content;
    flightTrail.SetColor(valueText->GetColor());
    // Reset only once the content is back at its start, so that a reused view draws no streak from
    // its last landing point.
    flightTrail.ResetTrail();

    // The wait replaces the first step's duration, so the sequence must have at least one step.
    sequencer->steps.front().duration = delay;
    sequencer->speed = playbackSpeed;
    sequencer->Play([this] { StopFly(); });
}

void FlyingView::StopFly()
{
    sequencer->Kill();
    if (trail)
        trail->sampleSource = nullptr;
    // The callback is taken out of the field before it runs, so stopping again from inside it
    // can't report the arrival twice.
    if (const auto arrive = std::exchange(onCompleteCallback, nullptr))
        arrive();
    SceneObjectPool::Destroy(Object());
}

UITrail& FlyingView::EnsureTrail()
{
    if (!trail) {
        SceneObject& holder = Object().AddChild("Trail");
        holder.GetOrAdd<RectTransform>().Stretch();
        holder.SetAsFirstSibling();
        trail = holder.Add<UITrail>();
    }
    return *trail;
}

} // namespace Vardello::UI::Trainings
