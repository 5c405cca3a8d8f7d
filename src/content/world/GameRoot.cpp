/*
 * Wires the loaded tables into the scene in two steps: AddGameRoot hands the quest book to the
 * NPCs and fills one GameManager, and AddWorldSystems adds the systems that run the world, with
 * their signs and arrows. The quest book links the parts: one object gives the NPCs their data and
 * the manager its quests and steps. NPCs must be under the root before AddGameRoot is called, or
 * they get no data from it.
 */
#include "content/world/GameRoot.h"

#include "combat/combos/ComboNames.h"
#include "combat/units/SpawnerNames.h"
#include "combat/units/UnitNames.h"
#include "content/combat/CombatContent.h"
#include "content/economy/LootContent.h"
#include "content/ui/MinimapLayout.h"
#include "content/units/UnitContent.h"
#include "content/world/Entries.h"
#include "content/world/QuestBook.h"
#include "content/world/Signs.h"
#include "content/world/Sounds.h"
#include "foundation/services/EnumNames.h"
#include "world/interaction/InteractionSystem.h"
#include "world/npc/Npc.h"
#include "world/npc/PersonalSpace.h"
#include "world/npc/QuestSigns.h"
#include "world/quests/QuestCampRest.h"
#include "world/quests/QuestNames.h"
#include "world/quests/QuestTimerSystem.h"
#include "world/root/GameManager.h"
#include "world/sound/SoundManager.h"
#include "world/systems/CameraCalcBoundsSystem.h"
#include "world/systems/FocusCameraSystem.h"
#include "world/systems/LocationNotificationSystem.h"
#include "world/systems/PlayerTargetHighlightSystem.h"
#include "world/systems/QuestActiveStepPointerSystem.h"
#include "world/systems/SlotTrainerPointerSystem.h"
#include "world/systems/UnitSystems.h"

namespace Vardello::Content {

namespace {

using Combat::ComboSlotUnlockCondition;
using namespace Systems;

// Members other than "type" may be left out and then give an empty key: an entry with "type" and
// "quest" makes a condition whose enemyKey and spawnerKey are empty.
ComboSlotUnlockCondition ReadSlotCondition(const AssetNode& node)
{
    node.AllowOnly({"type", "enemy", "spawner", "quest"});
    return {.type = EnumNames<ComboSlotUnlockCondition::ConditionType>::Read(node["type"]),
            .enemyKey = ReadOptionalKey<Units::UnitNames>(node, "enemy"),
            .spawnerKey = ReadOptionalKey<SpawnerNames>(node, "spawner"),
            .questKey = ReadOptionalKey<Quests::QuestNames>(node, "quest")};
}

/// What a new player starts with, and what opens the combo slots.
void ReadProgression(GameManager& game)
{
    // Appends to the game's lists, so it must run once for a GameManager: a second run would
    // double the starting combos.
    const AssetNode file = Assets::Load("progression.json");
    file.AllowOnly({"startingCombos", "comboSlots"});
    for (const AssetNode& combo : file.Items("startingCombos"))
        game.startedCombo.push_back(ReadKey<ComboNames>(combo));
    // The list keeps the order of the file, so moving a slot there moves its condition.
    for (const AssetNode& slot : file.Items("comboSlots"))
        game.comboSlotConditions.push_back(ReadSlotCondition(slot));
}

void AddGuides(SceneObject& systems)
{
    auto& signs = systems.Add<NpcQuestSignHandlerSystem>();
    signs.exclamationSign = NewQuestSign();
    signs.inProgressSign = RunningQuestSign();
    signs.readyToCompleteSign = TalkSign();
    signs.yPositionOffset = 2.3f;

    auto& marks = systems.Add<UnitQuestTargetMarkSystem>();
    marks.markerTemplate = QuestTargetMarker();
    marks.yPositionOffset = 0.9f;

    auto& questPointer = systems.Add<QuestActiveStepPointerSystem>();
    questPointer.pointerTemplate = QuestArrow();
    questPointer.distanceFromPlayer = 1.6f;
    questPointer.rule.distanceToHidePointer = 4;

    // These two are in pixels, so the template supplies most of the distance, in units that scale with the screen.
    auto& trainerPointer = systems.Add<SlotTrainerPointerSystem>();
    trainerPointer.pointerTemplate = TrainerArrow();
    trainerPointer.circleRadius = 20;
    trainerPointer.yOffsetPx = 25;
}

} // namespace

void AddGameRoot(SceneObject& root, Level::Kind kind)
{
    const bool isTown = kind == Level::Kind::Town;
    // One book for each kind of level: whatever is not the town gets the workshop's quests.
    const auto book = LoadQuestBook(isTown ? TownQuests : WorkshopQuests);
    // Comes before the quests are handed out, so that a quest naming something absent stops the
    // start with an error.
    if (isTown)
        CheckQuestPlaces(*book, root);
    // Inactive NPCs count too, or those still switched off would later wake without their data.
    for (Npc* npc : root.FindAllInChildren<Npc>(Inactive::Include))
        npc->npcData = book->npcs;

    auto& game = root.AddChild("GameManager").Add<GameManager>();
    game.strikeData = LoadStrikeData();
    game.comboData = LoadComboData();
    game.simLootConfig = LoadLootConfig();
    // From the same book as the NPCs' data above, so that both speak of the same quests.
    game.questData = book->quests;
    game.questStepData = book->steps;
    game.mainStatsConfig = LoadMainStatsConfig();
    game.unitData = LoadUnitData();
    game.soundData = LoadSoundData();
    game.minimapConfig = MakeMinimapConfig(kind);
    ReadProgression(game);
}

void AddWorldSystems(SceneObject& root)
{
    root.AddChild("Sound").Add<Sound::SoundManager>();

    SceneObject& systems = root.AddChild("WorldSystems");
    systems.Add<Interaction::InteractionSystem>();
    systems.Add<Quests::QuestTimerSystem>();
    systems.Add<Quests::QuestCampRest>();
    systems.Add<PersonalSpace>();
    systems.Add<FocusCameraSystem>();
    systems.Add<CameraCalcBoundsSystem>();
    systems.Add<UnitsVisibilitySystem>();
    auto& vision = systems.Add<UnitVisionsSystem>();
    // Just the Default layer blocks sight, and for both sides alike; a collider on another layer
    // hides nobody.
    vision.playerBlockingVisibilityLayerMask = vision.enemyBlockingVisibilityLayerMask = Layers::Bit(Layers::Default);
    systems.Add<PlayerTargetHighlightSystem>();
    systems.Add<UnitHealthRegenSystem>();
    systems.Add<LocationNotificationSystem>();
    // The guides are systems too and share this object.
    AddGuides(systems);
}

} // namespace Vardello::Content
