/*
 * Lets the player walk a tree of dot-separated categories and lists the upgrades of the selected
 * one. The vector selected holds one segment per level and is the only navigation state. Opening,
 * choosing a tab and going back each change it and then call Redraw, which builds all tabs and
 * rows anew.
 */
#include "ui/screens/upgrades/UpgradesWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/upgrades/UpgradesCatalog.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/screens/upgrades/UpgradeRow.h"

namespace Vardello {

namespace {

void DestroyChildren(SceneObject& parent)
{
    // Walks a copy, because destroying a child changes the parent's own list.
    for (SceneObject* child : std::vector(parent.Children()))
        child->DestroyNow();
}

SceneObject& AddPlainRow(SceneObject& parent)
{
    auto& layout = RectTransform::Create("Tabs", parent).Object().Add<HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = Align::MiddleLeft;
    return layout.Object();
}

} // namespace

void UpgradesWindow::OnOpen()
{
    if (panel)
        panel->SetActive(true);
    catalog = Service<Upgrades::UpgradesCatalog>::Get();
    // Leaves before any handler is subscribed, so the navigation methods can rely on the
    // catalogue, the roots and both templates.
    if (!catalog || !tabsRoot || !listRoot || !tabButtonTemplate || !rowTemplate)
        return;
    if (backButton)
        backButton->OnClick.Subscribe(WhileOpen(), [this] { GoBack(); });

    selected.clear();
    SelectDownToLeaf();
    Redraw();
    if (debugLogs)
        Log::Info("[UpgradesWindow] BuildUI entries={} topCount={}", catalog->Entries().size(),
                  catalog->GetChildSegments({}).size());
}

void UpgradesWindow::OnClose()
{
    if (panel)
        panel->SetActive(false);
}

std::string UpgradesWindow::PathOf(std::size_t levels) const
{
    // With A, B, C selected, 2 levels give "A.B" and 0 levels give the empty path of the root. The
    // count must not exceed the size of selected.
    return Join({selected.begin(), selected.begin() + static_cast<std::ptrdiff_t>(levels)}, ".");
}

void UpgradesWindow::ActivateLevel(std::size_t level, std::string segment)
{
    // Drops the choice at this level and everything below it: with A, B, C selected, choosing D at
    // level 1 leaves A, D. The segment was taken by value, since Redraw destroys the tab whose
    // handler passed it.
    selected.resize(level);
    selected.push_back(std::move(segment));
    if (debugLogs)
        Log::Info("[UpgradesWindow] ActivateLevel L={} seg={} path={}", level, selected.back(), ActivePath());
    SelectDownToLeaf();
    Redraw();
}

void UpgradesWindow::GoBack()
{
    if (!selected.empty())
        selected.pop_back();
    // Going back from A, B stops at A and lists what belongs to A itself. Only when nothing is
    // left does the selection run down to the first leaf again.
    if (selected.empty())
        SelectDownToLeaf();
    Redraw();
}

void UpgradesWindow::SelectDownToLeaf()
{
    const std::vector<std::string> children = catalog->GetChildSegments(ActivePath());
    // An empty name in first place ends the descent just as a missing child does.
    if (children.empty() || children.front().empty())
        return;
    selected.push_back(children.front());
    SelectDownToLeaf();
}

void UpgradesWindow::Redraw()
{
    DestroyChildren(*tabsRoot);
    DestroyChildren(*listRoot);
    // One row more than there are selected segments, to offer the children of the current path. At
    // a leaf there are none, and AddTabRow adds no row.
    for (std::size_t level = 0; level <= selected.size(); ++level)
        AddTabRow(level);
    AddRows();
    if (pathText)
        pathText->SetText(ActivePath());
    if (backButton)
        backButton->Object().SetActive(!selected.empty());
}

void UpgradesWindow::AddTabRow(std::size_t level)
{
    const std::vector<std::string> segments = catalog->GetChildSegments(PathOf(level));
    if (segments.empty())
        return;
    SceneObject& row = tabRowTemplate ? tabRowTemplate.Instantiate(tabsRoot) : AddPlainRow(*tabsRoot);
    row.SetName(fmt::format("Tabs_Level_{}", level));

    for (const std::string& segment : segments) {
        SceneObject& tab = tabButtonTemplate.Instantiate(&row);
        tab.SetName("Tab_" + segment);
        tab.FindInChildren<Text>()->SetText(segment);
        // The size check comes first because the lowest row can lie one level past the selection;
        // none of its tabs is active.
        tab.Get<Image>().SetColor(level < selected.size() && selected[level] == segment ? tabActive : tabNormal);
        tab.Get<Button>().OnClick.Subscribe(WhileOpen(), [this, level, segment] { ActivateLevel(level, segment); });
    }
}

void UpgradesWindow::AddRows()
{
    const std::string path = ActivePath();
    PlayerController* player = Service<PlayerController>::Get();
    // Only an exact match counts: with A selected, an entry under "A.B" is not listed.
    for (const UpgradeEntry& entry : catalog->Entries())
        if (entry.path == path)
            rowTemplate.Instantiate(listRoot).Get<UpgradeRow>().Setup(entry.title, entry.upg, player);
    if (debugLogs)
        Log::Info("[UpgradesWindow] RenderLeaf path={} rows={}", path, listRoot->Children().size());
}

} // namespace Vardello
