#pragma once

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "support/game/GameTest.h"
#include "ui/hud/windows/FocusCameraWindow.h"
#include "world/quests/QuestNames.h"
#include "world/root/GameManager.h"

namespace Testing {

using namespace Vardello;

/// The game on the arena floor, with quests and level objects written inline.
class WorldTest : public GameTest {
protected:
    static constexpr const char* QuestA = Quests::QuestNames::LOST_DOG;
    static constexpr const char* QuestB = Quests::QuestNames::VOW;
    /// A step that only the test advances.
    static constexpr const char* Inert = R"("action": {"kind": "CollectItem", "item": "x"})";

    /// Defines a quest for the next Start. Steps are the members of a step but for its key, which is made up; so is
    /// an offer, unless the further members hold one.
    void DefineQuest(std::string_view key, const std::vector<std::string>& steps, std::string_view members = {});
    /// The defined quests as a file.
    AssetNode QuestFile() const;
    /// Launches with the defined quests, and a level of lists as in the town's files.
    void Start(std::string level = "{}");
    /// Start, and then starts QuestA.
    void StartQuestA(std::string level = "{}");

    /// An entry of "spawners", for enemies that stand still and do no harm.
    static std::string SpawnerEntry(std::string_view key, Vec2 place, std::string_view members = R"("maxAlive": 1)");

    static Quests::QuestStorage& Storage() { return *GameManager::FindQuests(); }
    static Quests::RuntimeQuest& Quest(std::string_view key = QuestA) { return *Storage().Get(key); }
    static Quests::RuntimeQuestStep& ActiveStep() { return *Quest().ActiveStep(); }
    static void Kill(Unit& unit);
    /// Kills the enemies of a spawner, and runs until it has noticed.
    void ClearSpawner(const std::string& key);
    /// Puts the player there, and runs until the triggers have noticed.
    void MovePlayer(float x, float z);
    /// Presses the context button; false when nothing is offered.
    [[nodiscard]] static bool Interact();
    static UI::FocusCameraWindow& FocusWindow() { return Service<UI::FocusCameraWindow>::Require(); }
    static void PressContinue();

private:
    std::vector<std::string> questEntries;
    std::size_t usedStepKeys = 0;
};

} // namespace Testing
