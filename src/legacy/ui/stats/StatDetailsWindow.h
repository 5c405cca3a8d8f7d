#pragma once

#include "engine/ui/Text.h"
#include "legacy/ui/ServiceWindow.h"
#include "legacy/ui/stats/StatRows.h"

namespace Content::Scripts::UI::New::Stats {

/// One stat broken down into its contributions, base values first; it follows the stat while open.
class StatDetailsWindow : public Helpers::ServiceWindow<StatDetailsWindow> {
public:
    /// The order of the rows by contribution type; rows of one type keep their order.
    static constexpr std::array StatTypeOrder{Vardello::Stats::StatType::Base, Vardello::Stats::StatType::Flat,
                                              Vardello::Stats::StatType::Mult, Vardello::Stats::StatType::PercentAdd,
                                              Vardello::Stats::StatType::PercentMult};

    Engine::Template statDetailViewTemplate;
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::RectTransform> detailsRoot;
    std::shared_ptr<StatDetails> Details;
    std::string HeaderKey;

    void SetData(std::string headerKey, std::shared_ptr<StatDetails> details);
    void UpdateContent() override;
    void OnClose() override;

    const std::vector<Engine::Ref<StatDetailItemView>>& Rows() const { return statDetailViews; }

private:
    std::vector<Engine::Ref<StatDetailItemView>> statDetailViews;
};

} // namespace Content::Scripts::UI::New::Stats
