#pragma once

#include "legacy/models/stats/StatContainer.h"
#include "legacy/ui/BaseView.h"

#include <memory>

namespace Content::Scripts::UI::New::Stats {

using Content::Scripts::Stats::StatDetails;
using Content::Scripts::Stats::StatParameters;
using Content::Scripts::Stats::StatViewWrapper;

/// The base of a stat row: stores the stat it is given, then builds its reactions.
template <class T>
class StatBaseView : public Helpers::New::BaseView<std::shared_ptr<const StatViewWrapper<T>>> {
public:
    void UpdateData(std::shared_ptr<const StatViewWrapper<T>> wrapper) override
    {
        Helpers::New::BaseView<std::shared_ptr<const StatViewWrapper<T>>>::UpdateData(std::move(wrapper));
        OnUpdateData();
    }

protected:
    virtual void OnUpdateData() = 0;
};

/// The base of a row of one stat's breakdown.
class StatDetailBaseView : public Helpers::New::BaseView<StatDetails::Detail> {
public:
    Vardello::Stats::StatType StatType() const { return Data().type; }
    const std::string& Category() const { return Data().info.category; }
    const std::string& LocalizationKey() const { return Data().info.localizationKey; }
    double CurrentValue() const { return Data().currentValue; }

    void UpdateData(StatDetails::Detail detail) override
    {
        BaseView::UpdateData(std::move(detail));
        OnUpdateData();
    }

protected:
    virtual void OnUpdateData() = 0;
};

/// The text key of a contribution's category: "STAT_CATEGORY_" and the category, unless the category is such a key
/// already, as the categories that the two generations share are.
std::string StatCategoryKey(const std::string& category);
/// A number as the stat screens write it; a percentage is stored as a fraction, so it is shown a hundred times over.
std::string StatNumberText(double value, bool percent);

} // namespace Content::Scripts::UI::New::Stats
