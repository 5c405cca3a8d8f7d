#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"
#include "foundation/ui/BaseView.h"
#include "foundation/ui/ScreenLabelBoard.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Vardello {

/// What a floating text says.
struct FloatingText {
    struct Icon {
        /// Empty for no icon.
        std::string key{};
        Color color = Colors::White;
    };

    std::string text;
    Color color;
    Icon leftIcon{};
    Icon rightIcon{};
};

/// A pooled line of text between two optional icons, which pops in, holds and fades.
class WorldFloatingTextView final : public BaseView {
public:
    Ref<Text> label;
    Ref<Image> leftIcon;
    Ref<Image> rightIcon;
    Ref<CanvasGroup> canvasGroup;

    /// Called at most once for each Setup.
    std::function<void()> OnFinished;

    /// Shows the text at full size, and stops whatever was playing.
    void Setup(const FloatingText& content);
    void PlayPopIn(float startScale, float duration, float overshoot);
    /// Finishes the text at the end.
    void PlayFade(float holdDuration, float fadeDuration);
    /// Hides and finishes it at once.
    void ForceHideInstant();
    bool IsFinished() const { return isFinished; }
    /// Where its text and icons lie on the screen, as last laid out.
    Rect ShownRect() const;
    /// The room that it needs there: the shown rectangle, at the largest that its pop-in makes it.
    Rect RoomRect() const;

private:
    void StopTweens();
    void Finish();

    bool isFinished = true;
    Tween fadeSequence;
    Tween popInTween;
};

/// The live texts at one place on the screen.
class FloatingTextLane {
public:
    explicit FloatingTextLane(int capacity = 1) : capacity(capacity) {}

    Ref<RectTransform> anchor;
    /// A text beyond this many takes the place of the oldest.
    int capacity;

    /// A text from the pool, which goes back when it finishes; null without an anchor or a template.
    WorldFloatingTextView* Acquire(const Template& source);
    /// Null once it has finished.
    WorldFloatingTextView* Newest() const;
    void Clear();
    /// Moves the anchor from its place in the layout to the nearest one where its texts cover nothing placed before,
    /// and claims that; back to its place when it shows nothing. Where no place is free its texts are hidden for the
    /// frame. Call it after the anchor's parent has moved.
    void GiveWay(LabelSpreader& spreader);

private:
    LabelNudge nudge;
    /// Oldest first. A finished text's entry is emptied, since the pool may hand that text to another lane.
    std::vector<Ref<WorldFloatingTextView>> active;
};

} // namespace Vardello
