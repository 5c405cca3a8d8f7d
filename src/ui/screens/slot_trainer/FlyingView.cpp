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
    trail->sampleSource = content;
    trail->SetColor(valueText->GetColor());
    trail->ResetTrail();

    sequencer->steps.front().duration = delay;
    sequencer->speed = playbackSpeed;
    sequencer->Play([this] { StopFly(); });
}

void FlyingView::StopFly()
{
    sequencer->Kill();
    trail->sampleSource = nullptr;
    if (const auto arrive = std::exchange(onCompleteCallback, nullptr))
        arrive();
    SceneObjectPool::Destroy(Object());
}

} // namespace Vardello::UI::Trainings
