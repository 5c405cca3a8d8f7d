#pragma once

#include "foundation/ui/BaseView.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vardello::UI::Stats {

/// The experience that one symbol of a stat brings, now and at the station's next level.
struct TrainingStatViewData {
    std::string statKey;
    double value = 0;
    double nextValue = 0;
    /// The station has no next level.
    bool isMax = false;
};

/// A row of the station's rewards. What an upgrade would bring is green.
class TrainingStatView final : public GridItemView<TrainingStatViewData> {
public:
    Ref<Image> icon;
    Ref<Text> statNameText;
    Ref<Text> valueText;

private:
    void OnBind(const TrainingStatViewData& data) override;
};

} // namespace Vardello::UI::Stats
