#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/models/stats/StatParameters.h"

/// One stat with its icon, value and experience fill; the training window flies rewards into it.
class StatWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> statImage;
    /// Shown by its fill amount.
    Engine::Ref<Engine::Image> xpImage;
    Engine::Ref<Engine::Image> xpMaskImage;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::RectTransform> rectTransform;

    /// Stores the stat and its values, shows the stat's icon and redraws.
    void SetData(Content::Scripts::Stats::StatParameters statParameters, double value, float currentXp, float nextXp);
    /// The value with at most two decimals and no forced digits, and the fill of the experience.
    void Refresh();
    /// Runs the fill up to targetXp over 0.25 s, wrapping to the next requirement on the way, then shows the amount.
    void AddXp(float targetXp, float newNextXp, double newAmount);
    void AddAmount(double value);

    Engine::RectTransform& RectTransform() const { return *rectTransform; }
    Content::Scripts::Stats::StatParameters StatParameters() const { return statParameters; }
    /// Gives the widget its stat kind and its icon without values: the window that shows the widget knows the stat.
    void SetStatParameters(Content::Scripts::Stats::StatParameters value);

private:
    void SetFill(float xp);

    Content::Scripts::Stats::StatParameters statParameters = Content::Scripts::Stats::StatParameters::None;
    double amount = 0;
    float currentXp = 0;
    float nextXp = 0;
    Engine::Tween xpAnimation;
};
