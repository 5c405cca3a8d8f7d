/*
 * Adds entries to the workshop's list, each a name and an action that opens something about combos
 * or stats. Four entries open windows that are registered as services, looked up when the action
 * runs. The other three build an inactive dialog under the root right away, and their action
 * switches it on. Combo windows and the stats list share one sample combo from the player, which
 * SampleCombo unlocks on first use.
 */
#include "content/ui/ComboExhibits.h"

#include "combat/stats/StatContainer.h"
#include "combat/units/PlayerController.h"
#include "content/ui/StatLayouts.h"
#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "economy/wallet/CurrenciesModel.h"
#include "foundation/services/EnumNames.h"
#include "ui/hud/combos/ComboCooldownRow.h"
#include "ui/hud/combos/ComboUpgradeWindow.h"
#include "ui/hud/combos/JokerShardsWindow.h"
#include "ui/hud/combos/StrikeViews.h"
#include "ui/hud/stats/PlayerPanels.h"
#include "ui/hud/stats/StatsInfoWindow.h"
#include "ui/hud/stats/TierView.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Tier;
using Combat::RuntimeCombo;

namespace {

/// A rare combo, unlocked, and jokers enough to buy it a level.
RuntimeCombo& SampleCombo()
{
    PlayerController& player = Service<PlayerController>::Require();
    // The result is dereferenced unchecked, so a combo with this id has to exist among the
    // player's combos.
    RuntimeCombo& combo = *player.combos.Get("COMBO_BLUE_TIGER_STRIKE");
    // The jokers are added along with the unlocking, so opening exhibits again and again does not
    // pile them up. A combo that was unlocked already brings none.
    if (!combo.IsUnlocked()) {
        combo.HardUnlock();
        player.wallet->Add(CurrencyNames::JOKER_RARE, 30);
    }
    return combo;
}

// Works for any window service that has SetData and Open. The data goes in before the window
// opens, so it never opens without a combo.
template <class Window>
Exhibit SampleComboWindow(std::string name)
{
    return {std::move(name), [] {
                Window& window = Service<Window>::Require();
                window.SetData(SampleCombo());
                window.Open();
            }};
}

/// Makes an inactive object a dialog that its close button switches off again. Returns its body.
Node MakeShowcase(SceneObject& object, const char* title)
{
    const Frame dialog = AddDialog(MakeScreen(object, Order::Popup), title, {.closing = Closing::ByOwner});
    // The handler is subscribed with the object as its owner and captures that same object by
    // reference, so it must not outlive it.
    dialog.close.Get<Button>().OnClick.Subscribe(object, [&object] { object.SetActive(false); });
    return dialog.body;
}

// Returns the bar twice, as both members of the gauge are taken from the same node.
UI::PlayerStatsWindow::Gauge AddGauge(Node column, const char* name, const char* icon, const Tone& tone)
{
    Node row = AddRow(column, 14).FillWidth();
    AddIcon(row, icon, 66);
    Node bar = AddBar(row, name, tone, 52);
    return {bar, bar};
}

Exhibit AddPlayerPanels(SceneObject& root)
{
    // Created inactive, so the panel stays out of sight until its exhibit is chosen.
    SceneObject& object = SceneObject::CreateInactive("PlayerPanels", &root);
    Node body = MakeShowcase(object, "Player");
    Node columns = AddRow(body, Space::Wide).FillWidth();

    Node bars = AddColumn(columns, Space::Tight).FillWidth();
    auto& window = bars.Add<UI::PlayerStatsWindow>();
    window.hp = AddGauge(bars, "Health", "HP", Tones::Red);
    window.energy = AddGauge(bars, "Energy", "energy", Tones::Blue);
    window.hands = AddGauge(bars, "Hands", "stat_hands", Tones::Orange);
    window.legs = AddGauge(bars, "Legs", "stat_legs", Tones::Blue);
    window.spin = AddGauge(bars, "Spin", "stat_spin", Tones::Purple);
    window.jump = AddGauge(bars, "Jump", "stat_jump", Tones::Green);
    window.hpStat = AddGauge(bars, "Toughness", "stat_hp", Tones::Red);

    // The label is added before the panel component, so the readout already has its text when
    // PlayerHUDPanel arrives.
    Node readout = AddWell(columns).Named("Readout").Size(340, 520).AsColumn(0, Align::MiddleLeft);
    AddLabel(readout, {}, Type::Body).AlignText(Align::MiddleLeft);
    readout.Add<UI::PlayerHUDPanel>();

    Node cooldown = AddRowCard(body).FillWidth();
    AddLabel(cooldown, "Cooldown of the last combo").FillWidth().AlignText(Align::MiddleLeft);
    auto& row = AddNode(cooldown, "Cooldowns").Size(96).Add<UI::ComboCooldownRow>();
    row.cellSize = Vec2(96);
    row.fontSize = 48;
    // The action keeps a Ref, since it is run long after this function has returned.
    return {"Player panels", [object = Ref<SceneObject>(object)] { object->SetActive(true); }};
}

Exhibit AddComboStats(SceneObject& root)
{
    SceneObject& object = SceneObject::CreateInactive("ComboStats", &root);
    Node well = AddWell(MakeShowcase(object, "Combo stats")).FillWidth().Height(820);
    const Ref<VerticalGridScroll> grid =
        AddScrollGrid<VerticalGridScroll>(well, "Stats", MasteryStatItemViewTemplate(), 0);
    // A single column turns the grid into a plain list.
    grid->SetFixedColumns(1);
    return {"Combo stats", [object = Ref<SceneObject>(object), grid] {
                // The rows are gathered anew at each opening, one for every ComboStatType, and
                // GetOrCreateStat also supplies figures that the combo does not have yet.
                std::vector<UI::Stats::MasteryStatViewData> rows;
                for (Combat::ComboStatType type : EnumNames<Combat::ComboStatType>::All())
                    rows.push_back({type, SampleCombo().Stats()->GetOrCreateStat(type)});
                // The order matters: the object is switched on, then laid out at once, and only
                // then filled, because rows that stretch across the grid need its width to be
                // known.
                object->SetActive(true);
                Layout::RebuildNow(*object);
                grid->Fill(rows, ViewSize::StretchX());
            }};
}

// The template keeps the bare pointer to the icon name, so callers must pass text that lives as
// long as the template, such as a literal.
Template PipTemplate(std::string name, const char* icon)
{
    return Template(std::move(name), [icon](SceneObject& root) {
        root.Add<TierElementView>().image = Node(root).Size(110).Look(Icons::Get(icon));
    });
}

/// Pools keep a pip's sprite and size, so each row has templates of its own.
TierView& AddTierRow(Node body, const std::string& name)
{
    AddSectionTitle(body, name);
    Node row = AddRow(AddWell(body).FillWidth(), 4).Named(name);
    auto& view = row.Add<TierView>();
    view.holder = row;
    // The names derive from the row's name, so "Plain" and "Grouped" get four distinct templates
    // between them.
    view.activePrefab = PipTemplate(name + "Reached", "ui_star");
    view.inactivePrefab = PipTemplate(name + "Ahead", "ui_star_empty");
    return view;
}

// Shows the same progress in two rows, one with a single kind of pip and one that changes its icon
// from group to group.
Exhibit AddTiers(SceneObject& root)
{
    constexpr int Tiers = 15;
    SceneObject& object = SceneObject::CreateInactive("Tiers", &root);
    Node body = MakeShowcase(object, "Tiers");
    const Ref<TierView> plain = AddTierRow(body, "Plain");
    const Ref<TierView> grouped = AddTierRow(body, "Grouped");
    grouped->useGroups = true;
    // Three groups of 15 / 3 = 5 tiers each, so stars, flames and crowns fill the row. Tiers has
    // to stay divisible by three for the groups to add up.
    for (const char* icon : {"ui_star", "ui_fire", "ui_crown"})
        grouped->tierGroups.push_back({Tiers / 3, Icons::Get(icon), Icons::Get("ui_star_empty")});

    const auto show = [plain, grouped](int reached) {
        // Reached and remaining pips always add up to 15. The plain row sets a size of 51, so with
        // gaps of 4 it takes 15 × 51 + 14 × 4 = 821; at the templates' own 110 it would take 1706.
        plain->Setup(reached, Tiers - reached, ViewSize::Fixed(Vec2(51)));
        grouped->Setup(reached, Tiers - reached);
    };
    constexpr int FirstShown = 7;
    show(FirstShown);
    // The handler keeps its own count, which starts at the number shown first. Each press adds
    // one, modulo 16, so after 8, 9 and so on up to 15 comes 0, a row with nothing reached.
    AddButton(body, "NextTier", "Next tier")
        .Get<Button>()
        .OnClick.Subscribe(object,
                           [show, reached = FirstShown]() mutable { show(reached = (reached + 1) % (Tiers + 1)); });
    return {"Tiers", [object = Ref<SceneObject>(object)] { object->SetActive(true); }};
}

} // namespace

// The list keeps this order. The last three calls create their objects at once, while the windows
// above them are not touched until an exhibit is opened.
void AddComboExhibits(SceneObject& root, std::vector<Exhibit>& exhibits)
{
    exhibits.push_back(SampleComboWindow<UI::Combos::ComboUpgradeWindow>("Combo upgrade"));
    exhibits.push_back(SampleComboWindow<UI::Combos::JokerShardsWindow>("Joker shards"));
    exhibits.push_back({"Strike preview", [] { Service<UI::Strikes::StrikePreviewWindow>::Require().Open(); }});
    exhibits.push_back({"Main stats", [] { Service<UI::Stats::StatsInfoWindow>::Require().Open(); }});
    exhibits.push_back(AddComboStats(root));
    exhibits.push_back(AddPlayerPanels(root));
    exhibits.push_back(AddTiers(root));
}

} // namespace Vardello::Content
