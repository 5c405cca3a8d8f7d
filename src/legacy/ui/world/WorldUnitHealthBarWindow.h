#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/ui/world/HealthBarStack.h"
#include "legacy/ui/world/WorldUIWindow.h"
#include "legacy/units/Unit.h"

#include <optional>
#include <string>

namespace Content::Scripts::UI::New::Unit {

/// What the bar over one unit shows.
class WorldUIUnitHealthBarData : public Helpers::New::WorldUIBaseData {
public:
    explicit WorldUIUnitHealthBarData(Engine::Lifetime lifetime)
        : WorldUIBaseData(lifetime), CurrentHealth(lifetime, 0.0f), MaxHealth(lifetime, 0.0f),
          CurrentMana(lifetime, 0.0f), MaxMana(lifetime, 0.0f), DebugInfo(lifetime, std::nullopt),
          IsVisible(lifetime, false)
    {
    }
    Engine::Atom<float> CurrentHealth;
    Engine::Atom<float> MaxHealth;
    Engine::Atom<float> CurrentMana;
    Engine::Atom<float> MaxMana;
    /// The developer lines; none until the first refresh, empty while they are switched off.
    Engine::Atom<std::optional<std::string>> DebugInfo;
    Engine::Atom<bool> IsVisible;
};

/// Health and mana, as numbers and fills, over the unit's head; the values show at once, without easing.
class WorldUIUnitHealthBarView : public Helpers::New::WorldUIBaseView<WorldUIUnitHealthBarData> {
public:
    /// Shown or hidden as a whole with the unit's visibility.
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::Text> health;
    Engine::Ref<Engine::Image> healthFill;
    Engine::Ref<Engine::Text> mana;
    Engine::Ref<Engine::Image> manaFill;
    Engine::Ref<Engine::Text> debugInfo;

    /// Fades the bar out while it gives way to the bars of a crowd that it would lie on, mostly at once and wholly a
    /// moment later, and in again over a moment once it no longer does.
    void GiveWay(bool yields);
    /// Whether the player sees the bar: its unit is visible, and it stands mostly opaque.
    bool Shows() const;

protected:
    void OnUpdateData() override;

private:
    float opacity = 1;
};

/// The bars over every older unit in the unit registry, from its registration until it leaves the registry or its
/// character dies. Units registered before the window woke get none. Its bar template
/// (worldUIUnitHealthBarViewTemplate) is the base's viewTemplate, and its bars (worldUIUnitHealthBarViews) are the
/// base's Views.
class WorldUnitHealthBarWindow
    : public Helpers::New::WorldUIWindow<WorldUnitHealthBarWindow, Units::Unit, WorldUIUnitHealthBarData,
                                         WorldUIUnitHealthBarView> {
public:
    /// The HUD's panels that no bar, nor a quest's mark over a unit or an NPC, goes under, such as the header and the
    /// minimap along the top and the column of window buttons at the side: a bar there comes off them, over its unit
    /// still, and a floating text from a blow fades before it rises under them, or over a bar. None unless the scene
    /// names them.
    std::vector<Engine::Ref<Engine::RectTransform>> hudWalls;
    /// Words of other windows over the fight, such as that of a parry over the hero, that the floating texts keep off
    /// while they show. None unless the scene names them.
    std::vector<Engine::Ref<Engine::RectTransform>> textWalls;

    void OnAwake() override;
    /// Refreshes every bar, then drops the units whose character died.
    void OnUpdate(ByController) override;

    /// Where the shown bars over units nearer to the camera than the world point lie on the screen, in pixels: what a
    /// floating text from the point leaves in sight.
    std::vector<Engine::Rect> BarsNearerThan(Engine::Vec3 point) const;
    /// Where every shown bar lies on the screen, in pixels: what a floating text from a blow keeps off, since a text
    /// over a bar hides whose it is and how he fares.
    std::vector<Engine::Rect> ShownBars() const;
    /// The shown part of the bar over the player, for labels that must not cover it; none while he has no bar.
    const Engine::RectTransform* PlayerBar() const;

    /// Over a unit taller than the bar's offset is set for, the bar rises to stay clear of its head.
    Engine::Vec3 PointOf(const WorldUIUnitHealthBarView& view) const override;
    /// The developer lines of a unit: its state, its nearest cooldown and mana, its crowd role and its alert delay.
    static std::string DebugText(const Units::Unit& unit);

protected:
    void FillData(Units::Unit& unit, WorldUIUnitHealthBarData& record) override;
    void RefreshData(Units::Unit& unit, WorldUIUnitHealthBarData& record) override;
    /// Stacks the shown bars of a crowd clear of the markers over the quest's targets and of the quest givers' signs:
    /// the player's bar first, then those of the quest's targets and of the enemies attacking now, then the others;
    /// among each, the nearer a unit stands to the camera, the closer its bar stays to it. A bar that finds no place by
    /// its unit clear of those before it gives way.
    void ArrangeViews(const Engine::RectTransform& screen) override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    /// How much the bar matters in the fight: the player's, a quest target's or an attacker's, or a bystander's.
    HealthBarStack::Weight WeightOf(const WorldUIUnitHealthBarView& view, const Engine::RectTransform* playerBar) const;
    /// Moves each word of textWalls, shown or not yet, from its own place beside its parent to the first of a few
    /// others, round the same point, where it lies on no bar.
    void KeepWordsOffBars(const Engine::RectTransform& screen);

    std::vector<Engine::Ref<Units::Unit>> deadUnits;
    /// Where each word of textWalls stands of itself, kept from the first frame that places it.
    std::vector<std::pair<Engine::Ref<Engine::RectTransform>, Engine::Vec2>> wordHomes;
    bool drawDebugStates = false;
};

} // namespace Content::Scripts::UI::New::Unit
