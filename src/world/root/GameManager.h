#pragma once

#include "combat/combos/PlayerComboSlots.h"
#include "foundation/Prelude.h"
#include "foundation/services/GameTime.h"
#include "foundation/services/Savable.h"
#include "world/quests/QuestStorage.h"

#include <array>
#include <memory>
#include <optional>

namespace Vardello {

struct ComboData;
struct StrikeData;
class EnergyCapBonuses;

namespace Loot {
struct SimLootConfig;
}
namespace Stats {
struct MainStatsConfig;
}
namespace Units {
struct UnitData;
}
namespace Sound {
struct SoundData;
}
namespace UI::Minimap {
struct MinimapConfig;
}

/// The root of the live game: it holds the definition tables and the quests, and starts the game when it is created.
/// The player and the NPCs must be created before it, since the quests that it resumes look for them.
class GameManager : public Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    /// Completing it raises the energy cap for good.
    static constexpr const char* ENERGY_CAP_QUEST_KEY = "act1_strange_energy";
    /// What each open zone adds to the energy cap, in this order.
    static constexpr std::array<std::pair<std::string_view, double>, 3> EnergyCapByOpenZone{
        {{"zone2", 25}, {"zone3", 25}, {"zone4", 25}}};
    static constexpr const char* PreviewsScene = "Vardello/Previews";

    GameManager();
    ~GameManager() override;

    /// The live root, the same as Service<GameManager>::Get(); null in a scene without one.
    static GameManager* Instance();
    /// The live root's quests, or null.
    static Quests::QuestStorage* FindQuests();
    /// The part of the energy cap that the open zones give.
    static double EnergyCapBonusFromOpenZones();

    std::shared_ptr<StrikeData> strikeData;
    std::shared_ptr<ComboData> comboData;
    std::shared_ptr<Loot::SimLootConfig> simLootConfig;
    std::shared_ptr<Quests::QuestData> questData;
    std::shared_ptr<Quests::QuestStepData> questStepData;
    std::shared_ptr<Stats::MainStatsConfig> mainStatsConfig;
    std::shared_ptr<Units::UnitData> unitData;
    std::shared_ptr<Sound::SoundData> soundData;
    std::shared_ptr<UI::Minimap::MinimapConfig> minimapConfig;
    /// Both are instantiated once, when set, and survive scene changes.
    Template uiRootTemplate;
    Template eventSystemTemplate;
    std::vector<Combat::ComboSlotUnlockCondition> comboSlotConditions;
    /// The combos of a new player, one per slot.
    std::vector<std::string> startedCombo;

    Quests::QuestStorage quests;
    /// The cells exist from creation on.
    std::optional<Savable<bool>> startedComboReceived;
    std::optional<Savable<GameTime>> lastOnlineTime;
    std::optional<Savable<bool>> introVideoShown;
    std::optional<Savable<bool>> energyCapFromQuestUnlocked;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void CreateSavedCells();
    void CreatePersistentObjects();
    void ClampStartedCombo();

    std::unique_ptr<EnergyCapBonuses> energyCapBonuses;
    std::unique_ptr<Combat::PlayerComboSlots> comboSlots;
    bool pendingApplyLocale = false;
};

} // namespace Vardello
