#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/ui/stats/StatViewBases.h"

namespace Content::Scripts::UI::New::Stats {

/// One contribution to a stat: its category and source, and its signed value.
class StatDetailItemView : public StatDetailBaseView {
public:
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> valueText;

protected:
    void OnUpdateData() override;
};

/// One stat of a unit, with a button that opens its breakdown.
class UnitStatView : public StatBaseView<StatParameters> {
public:
    Engine::Ref<Engine::Text> statName;
    Engine::Ref<Engine::Text> value;
    Engine::Ref<Engine::Button> detailsBtn;

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::New::Stats
