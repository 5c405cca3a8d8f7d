#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/models/simple/UpgradeAvailability.h"

#include <functional>
#include <string>

namespace Content::Scripts::UI::Helpers {

/// Tells why its button refuses a tap: a greyed price button that is tapped shows a short note that fades, rising as it
/// does unless its rise is 0. Sits on the button's own object, and answers the button's refused clicks.
class RefusedTapNote final : public Engine::UiComponent {
public:
    /// Found on the same object when not set.
    Engine::Ref<Engine::Button> button;
    /// Says why; hidden until a refused tap.
    Engine::Ref<Engine::Text> note;
    /// What rises and fades, from where it stands at the start: the note's own object unless set.
    Engine::Ref<Engine::RectTransform> panel;
    /// The localisation key of the reason why the button refuses now; empty when there is none to tell. Set by the
    /// view that binds the button.
    std::function<std::string()> reason;
    /// How far it rises while it fades, and over how long, on unscaled time.
    float rise = 60;
    float seconds = 1.4f;

    /// Shows the reason now, whether or not a finger asked.
    void Show(const std::string& reasonKey);
    /// Whether a note shows now.
    bool IsShowing() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnRefusedClick();

    Engine::Vec2 restingPosition{};
    Engine::Tween showing;
};

/// The reasons that refused price buttons give, as localisation keys.
namespace Refusals {

inline constexpr const char* NotEnoughCoins = "REFUSED_NOT_ENOUGH_COINS";
inline constexpr const char* NotEnoughEnergy = "REFUSED_NOT_ENOUGH_ENERGY";
inline constexpr const char* EnergyFull = "REFUSED_ENERGY_FULL";
inline constexpr const char* HealthFull = "REFUSED_HEALTH_FULL";
inline constexpr const char* TopLevel = "REFUSED_TOP_LEVEL";
inline constexpr const char* BuildingFirst = "REFUSED_BUILDING_FIRST";
/// The quest log has nothing to show before the first quest is taken.
inline constexpr const char* NoQuests = "REFUSED_NO_QUESTS";

/// Why a level cannot be bought, or nothing when it can.
std::string OfUpgrade(const Constructions::ConstructionUpgradeAvailability& availability);

/// Gives the button's note its reason, when the scene gave the button a note.
void Tell(Engine::Button& button, std::function<std::string()> reason);

} // namespace Refusals

} // namespace Content::Scripts::UI::Helpers
