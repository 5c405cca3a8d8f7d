/*
 * Lists the details behind a stat, grouped by type in a set order. The details are gathered and
 * sorted in a computed value, and a reaction turns its result into rows, which return to the pool
 * on close.
 */
#include "legacy/ui/stats/StatDetailsWindow.h"

#include "engine/reactive/Reaction.h"
#include "legacy/core/LocalizationUtils.h"

#include <algorithm>

namespace Content::Scripts::UI::New::Stats {

namespace {

// A type absent from the order gets the list's size as its rank and so sorts last.
std::size_t OrderOf(Vardello::Stats::StatType type)
{
    const auto& order = StatDetailsWindow::StatTypeOrder;
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), type) - order.begin());
}

} // namespace

void StatDetailsWindow::SetData(std::string headerKey, std::shared_ptr<StatDetails> details)
{
    HeaderKey = std::move(headerKey);
    Details = std::move(details);
}

void StatDetailsWindow::UpdateContent()
{
    const Engine::Lifetime lifetime = WindowLifetime();
    Engine::React(lifetime, [this] { header->SetText(Utils::LocalizationUtils::Localize(HeaderKey)); });
    // Held by a pointer: the rows have no equality, so every recomputation counts as a change.
    using Rows = std::shared_ptr<const std::vector<StatDetails::Detail>>;
    // Captures the details themselves, so a later SetData reaches the rows only when UpdateContent
    // runs again.
    auto rows = std::make_shared<Engine::Computed<Rows>>(lifetime, [details = Details]() -> Rows {
        auto all = std::make_shared<std::vector<StatDetails::Detail>>(details->EnumerateAll());
        // Stable, so details of one type keep the order in which they were enumerated.
        std::stable_sort(all->begin(), all->end(),
                         [](const auto& a, const auto& b) { return OrderOf(a.type) < OrderOf(b.type); });
        return all;
    });
    Engine::React(lifetime, [this, rows] {
        UpdateListBaseViews<StatDetailItemView>(*rows->Value(), statDetailViews, statDetailViewTemplate, *detailsRoot,
                                                5, 1);
    });
}

void StatDetailsWindow::OnClose()
{
    ClearListViews(statDetailViews);
}

} // namespace Content::Scripts::UI::New::Stats
