#pragma once

#include "foundation/ui/SimWindowBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vardello::Upgrades {
class UpgradesCatalog;
}

namespace Vardello {

/// The upgrades catalogue as a tree of tabs, a row of them per level, over the entries of the selected category.
/// Without the catalogue, either root, or the tab and row templates, it stays empty.
class UpgradesWindow final : public SimWindow<UpgradesWindow> {
public:
    /// Shown only while the window is open; optional.
    Ref<SceneObject> panel;
    Ref<SceneObject> tabsRoot;
    Ref<SceneObject> listRoot;
    Ref<Text> pathText;
    Ref<Button> backButton;
    /// A Button whose Image takes the tab colours, with a Text in it.
    Template tabButtonTemplate;
    /// Carries an UpgradeRow.
    Template rowTemplate;
    /// Holds one level's tabs; a plain row when unset.
    Template tabRowTemplate;
    Color tabNormal{1, 1, 1, 0.08f};
    Color tabActive{0.2f, 0.7f, 1, 0.35f};
    bool debugLogs = false;

    /// The selected segments, joined with dots.
    std::string ActivePath() const { return PathOf(selected.size()); }

private:
    void OnOpen() override;
    void OnClose() override;

    std::string PathOf(std::size_t levels) const;
    void ActivateLevel(std::size_t level, std::string segment);
    void GoBack();
    /// Goes on through the first tab of each level.
    void SelectDownToLeaf();
    void Redraw();
    void AddTabRow(std::size_t level);
    void AddRows();

    Ref<Upgrades::UpgradesCatalog> catalog;
    std::vector<std::string> selected;
};

} // namespace Vardello
