#pragma once

#include "foundation/ui/BaseView.h"
#include "foundation/ui/Style.h"

namespace Engine {
class SequencePlayer;
class Text;
} // namespace Engine

namespace Vardello::UI::Trainings {

class UITrail;

/// An amount that flies to its counter with a trail behind it, and then returns to the pool by itself.
class FlyingView final : public BaseView {
public:
    Ref<Text> valueText;
    /// Moves the content to the target. Its first step is the wait before it sets off.
    Ref<SequencePlayer> sequencer;
    Ref<RectTransform> content;
    /// Put on the landing point before each flight.
    Ref<RectTransform> target;
    /// Has a variant per symbol.
    Ref<Style> textColorStyle;
    Ref<UITrail> trail;
    float playbackSpeed = 1;

    void SetData(std::string_view statKey, float value);
    /// Calls onComplete, if it is set, once when the flight ends.
    void Play(const RectTransform& destination, float delay, std::function<void()> onComplete);
    /// Ends the flight now.
    void StopFly();
    /// Makes a trail over the whole view, behind its content, when it has none.
    UITrail& EnsureTrail();

private:
    std::function<void()> onCompleteCallback;
};

} // namespace Vardello::UI::Trainings
