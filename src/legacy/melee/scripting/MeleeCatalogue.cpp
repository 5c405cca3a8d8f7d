/*
 * Holds a constant table of text that describes the module's scripting nodes, and offers it whole,
 * by node or as printed lines. The input lists, keyword lists and icons come first because the
 * rows of the table refer to them by name, several rows often sharing one list. Everything is
 * constexpr, so the functions share no changing state and can be called in any order. EscapeBraces
 * stands apart from the table: it prepares text that is to pass through a fmt format string, the
 * syntax that the {0} and {1} marks of the summaries also follow.
 */
#include "legacy/melee/scripting/MeleeCatalogue.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Melee::Scripting {

namespace {

using Input = CatalogueInput;
using Word = std::string_view;

// The inputs that several nodes share.
constexpr Input TimeInputs[] = {{"Character", "The Character targeted"},
                                {"Time", "The maximum time for this condition to be true"}};
// Rows are pairs of label and tip, and DescribeCatalogue prints them in this order. These lists
// live as long as the program, so a row of the table may refer to one without owning it.
constexpr Input HasEquippedInputs[] = {{"Character", "The targeted Character"},
                                       {"Weapon", "The Melee Weapon to check if it is equipped"}};
// Here the list and the summary "{0} is {1}" run in the same order, character first and phases
// second. That is not a general rule of the table, so read the summary itself before relying on a
// placeholder's number.
constexpr Input InPhaseInputs[] = {{"Character", "The targeted Character"},
                                   {"Phases", "The attack phases the character might be in"}};
// Shared by the pull and push conditions. Their summary, "is {0} {1} Target", has two placeholders
// although this list has one row, so the number of inputs does not tell how many arguments a
// summary needs.
constexpr Input DirectionInputs[] = {{"Character", "The Character from which to calculate the direction"}};
// Belongs to ConditionMeleeIsBlocking. GetBoolMeleeIsBlocking has the same name, title and summary
// but lists no inputs, so a change here does not reach it.
constexpr Input IsBlockingInputs[] = {{"Character", "The Character that might be blocking attacks"}};
// Kept apart from CancelInputs, which serves the instruction that makes the attempt; this one
// serves the condition that asks how the last attempt went.
constexpr Input WasCanceledInputs[] = {{"Character", "The Character that might have attempted to cancel its skill"}};
// Used by an event. None of the event rows has a summary, so this text reaches a reader through
// the input list alone.
constexpr Input ChargeKeyInputs[] = {{"Key", "The key being used as a Charge command"}};
// Differs from ChargeKeyInputs in the tip alone. The label "Key" is the same in both, so a label
// identifies an input within its own node and not across the catalogue.
constexpr Input ExecuteKeyInputs[] = {{"Key", "The key being used as an Execute command"}};
// Three inputs, while the summary "Equip {0} on {1}" has room for two values, so the optional
// model is not part of the summary.
constexpr Input EquipInputs[] = {{"Character", "The Character reference equipping the weapon"},
                                 {"Weapon", "The weapon reference to equip"},
                                 {"Model", "The optional 3D model instance"}};
// Has no model row, unlike EquipInputs, which is why the two instructions do not share a list.
constexpr Input UnequipInputs[] = {{"Character", "The Character reference unequipping the weapon"},
                                   {"Weapon", "The weapon reference to unequip"}};
// Serves both the charge and the execute instruction, so a new tip must suit both. Their
// summaries, such as "Input Charge[{0}] on {1}", are worded with the key in front, while this list
// starts with the character: the placeholder numbers are not indexes into the list.
constexpr Input KeyInputs[] = {{"Character", "The Character reference"}, {"Key", "The Input key value"}};
// The unit is stated in the tip because the summary "Input {0} Buffer = {1}" prints a bare value.
// Labels may contain spaces, as "Buffer Window" does, so they are text for display and not
// identifiers.
constexpr Input BufferInputs[] = {{"Character", "The Character reference"},
                                  {"Buffer Window", "The time of the Buffer Window, in seconds"}};
// The summary "React {0} with {1}" takes two values for these three inputs. The row that uses this
// list sets no name, so its printed line goes straight from the node to the description.
constexpr Input ReactInputs[] = {{"Character", "The Character that plays the Melee Reaction"},
                                 {"Attacker", "The Character set as the attacker"},
                                 {"Reaction", "The Melee Reaction asset played"}};
// The target is marked as optional in the tip, which is the one place where the catalogue records
// that: CatalogueInput rows here carry a label and a tip, with no flag for it.
constexpr Input SkillInputs[] = {{"Character", "The Character that plays the Skill"},
                                 {"Target", "Optional reference object set as the Target of the Skill"},
                                 {"Skill", "The Skill asset reference to run"}};
// The tip names charge, skill and reaction together because the instruction is described as
// cancelling whichever of them is in progress. Its row adds a note on how to limit that to one
// phase.
constexpr Input CancelInputs[] = {{"Character", "The Character reference using a Charge, Skill or Reaction"}};
// Holds one row, matching the single placeholder of "Reset {0} Skill Hits".
constexpr Input ResetHitsInputs[] = {{"Character", "The Character reference resetting the hit buffer"}};
// Start and stop share their keywords and icon but not their inputs, since the tip names the
// action.
constexpr Input StartBlockingInputs[] = {{"Character", "The Character that starts blocking"}};
// Counterpart of StartBlockingInputs. Keep the label equal in both if the pair is to read alike in
// the catalogue.
constexpr Input StopBlockingInputs[] = {{"Character", "The Character that stops blocking"}};
// Shared by the three instructions that reset the block, parry and break times, so the tip speaks
// of "the value" without saying which. Wording that suits just one of them would be wrong for the
// other two.
constexpr Input ResetTimeInputs[] = {{"Character", "The Character reference resetting the value"}};
// The range given in the tip is documentation: nothing in the catalogue applies it. Keep the text
// in step with the code that sets the value.
constexpr Input DefenseInputs[] = {{"Character", "The Character that has a defensive combat value"},
                                   {"Value", "The new defense value, clamped between 0 and the maximum defense value"}};
// The destination comes first and the value second, which fits the summary "{0} = {1}" read as an
// assignment.
constexpr Input SetSkillInputs[] = {{"To", "The location where to store the Skill"},
                                    {"Skill", "The Skill asset reference"}};
// Same layout as SetSkillInputs, destination before value, and the same summary "{0} = {1}". The
// two nodes are therefore told apart by node, name and title, and not by their summary pattern.
constexpr Input SetShieldInputs[] = {{"To", "The location where to store the Shield"},
                                     {"Shield", "The Shield asset reference"}};
// The summary "Wait {0} until {1}" follows the order of this list, character and then phase.
constexpr Input WaitInputs[] = {{"Character", "The Character reference"}, {"Phase", "The Phase which waits to"}};

// Shared by the block time, the parry time and the blocking condition, so a word added here turns
// up in the keywords of all three.
constexpr Word GuardWords[] = {"Combat", "Melee", "Block", "Defend"};
// Repeats the four words of GuardWords and adds two for breaking. The lists are separate arrays,
// so a word added to GuardWords has to be added here as well if the break condition should have
// it.
constexpr Word BreakWords[] = {"Combat", "Melee", "Block", "Defend", "Broken", "Destroy"};
// Has the same two words as InstructionWords in the opposite order. The order shows in the output:
// this list prints as "Combat, Melee", the other as "Melee, Combat".
constexpr Word MeleeWords[] = {"Combat", "Melee"};
// Names the phases in the order anticipation, strike, recovery, with the broader words before
// them. DescribeCatalogue keeps the order and drops no repeats.
constexpr Word PhaseWords[] = {"Combat", "Melee", "Attack", "Anticipation", "Strike", "Activation", "Recovery"};
// Shared by the pull and push conditions, so it holds no word that would tell the two directions
// apart; their titles do that.
constexpr Word DirectionWords[] = {"Combat", "Melee", "Input", "Direction"};
// Used by the condition on the last cancel. It has no word for cancelling, which appears in that
// row's title and description instead.
constexpr Word AttackWords[] = {"Combat", "Melee", "Attack"};
// For the event that follows equipping. The instruction that equips a weapon takes
// InstructionWords, so changing this list leaves the instruction as it is.
constexpr Word EquipWords[] = {"Equip", "Unsheathe", "Take", "Sword", "Melee"};
// Used by the unequip event alone. Keywords are stored and printed exactly as spelt here, with no
// change of case.
constexpr Word UnequipWords[] = {"Unequip", "sheathe", "Take", "Sword", "Melee"};
// Used by the charge event, while the instruction that queues a charge takes InstructionWords.
constexpr Word ChargeWords[] = {"Charge", "Input", "Melee", "Execute", "Hold", "Load"};
// Overlaps ChargeWords in "Charge", "Input", "Melee" and "Execute"'s neighbouring terms, so
// keywords alone do not separate the two input events.
constexpr Word ExecuteWords[] = {"Charge", "Input", "Melee", "Attack", "Strike"};
// The one keyword list with neither "Melee" nor "Combat", so those words reach the hit event
// through its title, category and description.
constexpr Word HitWords[] = {"Active", "Disable", "Inactive"};
// The common list for instructions that need no words of their own, such as equipping, playing a
// skill or resetting a time. Adding a word here changes the keywords of many rows at once; give a
// single node its own list instead, as BufferWords does.
constexpr Word InstructionWords[] = {"Melee", "Combat"};
// Starts with the two words of InstructionWords and adds its own, as do the other instruction
// lists below. An array cannot extend another here, so the shared words are written out again.
constexpr Word BufferWords[] = {"Melee", "Combat", "Buffer", "Window"};
// For setting the defense value. Starting and stopping a block use BlockingWords, which has
// "Parry" and "Deflect" in place of "Defense".
constexpr Word DefenseWords[] = {"Melee", "Combat", "Shield", "Defense", "Block"};
// Shared by the instructions that start and stop blocking, so it names the subject and neither of
// the two actions.
constexpr Word BlockingWords[] = {"Melee", "Combat", "Shield", "Parry", "Deflect", "Block"};
// Covers skill, reaction and charge, the three things that the row's description says can be
// cancelled.
constexpr Word CancelWords[] = {"Melee", "Combat", "Skill", "Stop", "Reaction", "Charge"};
// Used by the waiting instruction. It lists phase names, as PhaseWords does, but in a separate
// array, so renaming a phase means editing both.
constexpr Word WaitWords[] = {"Melee", "Combat", "Anticipation", "Strike", "Recovery", "Finish", "Combo", "Skill"};

// The icons: a stopwatch for times, a sword for weapons, a shield for defence, a fist for attacks and inputs, a star
// for what reacts, a box for stored values.
constexpr Word Clock = "⏱";
// The icon is a multi-byte character in a string of char, so its size() is greater than one. Pass
// it on whole and do not cut it by bytes.
constexpr Word Sword = "🗡";
// An image comes in two forms: a character to show as it is, or a name with the "mdi:" prefix as
// here. Code that draws icons has to tell them apart; DescribeCatalogue does not, and prints
// "mdi:shield" as plain text.
constexpr Word Guard = "mdi:shield";
// Also marks the rows for skills and the capsule, sphere and cone strikers. Rows that read or
// write a skill through a variable take Box instead.
constexpr Word Fist = "👊";
// Used by the hit event and the reaction instruction. Like Guard, it is a prefixed name and not a
// character.
constexpr Word Flash = "mdi:flash";
// Marks the variable rows whatever they hold, so shield, skill and weapon variables share one icon
// and differ by node and description.
constexpr Word Box = "📦";
// For rows about a target or a relation to one, such as the two location choices and the soft lock
// shot, and also for the two strikers whose nodes end in NonTarget.
constexpr Word Aim = "🎯";
// One value for all the instruction rows, so changing it changes every one of them; a single
// instruction with a new version needs its own text. Rows of the other kinds leave the field
// unset, and DescribeCatalogue does not print it.
constexpr Word Version = "0.0.1";

// clang-format off
constexpr std::array entries{
    // Conditions.
    CatalogueEntry{.node = "ConditionMeleeCompareTimeLastBlock", .name = "melee-time-since-block",
        .title = "Time since Last Block", .category = "Melee/Time since Last Block",
        .description = "Returns true if the time since the last blocked attack is less than a value",
        .inputs = TimeInputs, .keywords = GuardWords, .summary = "Block Time of {0} < {1}", .image = Clock},
    CatalogueEntry{.node = "ConditionMeleeCompareTimeLastBreak", .name = "melee-time-since-break",
        .title = "Time since Last Break", .category = "Melee/Time since Last Break",
        .description = "Returns true if the time since the last broken attack is less than a value",
        .inputs = TimeInputs, .keywords = BreakWords, .summary = "Break Time of {0} < {1}", .image = Clock},
    CatalogueEntry{.node = "ConditionMeleeCompareTimeLastParry", .name = "melee-time-since-parry",
        .title = "Time since Last Parry", .category = "Melee/Time since Last Parry",
        .description = "Returns true if the time since the last parried attack is less than a value",
        .inputs = TimeInputs, .keywords = GuardWords, .summary = "Parry Time of {0} < {1}", .image = Clock},
    CatalogueEntry{.node = "ConditionMeleeHasEquipped", .name = "melee-has-equipped",
        .title = "Has Equipped Melee", .category = "Melee/Has Equipped Melee",
        .description = "Returns true if the Character has a specific Melee Weapon equipped",
        .inputs = HasEquippedInputs, .keywords = MeleeWords, .summary = "has {0} Equipped {1}", .image = Sword},
    CatalogueEntry{.node = "ConditionMeleeInPhase", .name = "melee-in-phase",
        .title = "In Attack Phase", .category = "Melee/In Attack Phase",
        .description = "Returns true if the character is in any of the specified attack phases",
        .inputs = InPhaseInputs, .keywords = PhaseWords, .summary = "{0} is {1}", .image = Fist},
    CatalogueEntry{.node = "ConditionMeleeInputAgainstTarget", .name = "melee-pull-from-target",
        .title = "Pull from Target", .category = "Input/Pull from Target",
        .description = "Returns true if the user is pressing backwards against the Character's Target",
        .inputs = DirectionInputs, .keywords = DirectionWords, .summary = "is {0} {1} Target", .image = Aim},
    CatalogueEntry{.node = "ConditionMeleeInputToTarget", .name = "melee-push-to-target",
        .title = "Push to Target", .category = "Input/Push to Target",
        .description = "Returns true if the user is pressing forward towards the Character's Target",
        .inputs = DirectionInputs, .keywords = DirectionWords, .summary = "is {0} {1} Target", .image = Aim},
    CatalogueEntry{.node = "ConditionMeleeIsBlocking", .name = "melee-is-blocking",
        .title = "Is Blocking", .category = "Melee/Is Blocking",
        .description = "Returns true if the specified Character is blocking attacks",
        .inputs = IsBlockingInputs, .keywords = GuardWords, .summary = "{0} Blocking", .image = Guard},
    CatalogueEntry{.node = "ConditionMeleeWasCanceled", .name = "melee-last-cancel-successful",
        .title = "Last Cancel Successful", .category = "Melee/Last Cancel Successful",
        .description = "Returns true if the last attempt to cancel a skill was successful",
        .inputs = WasCanceledInputs, .keywords = AttackWords, .summary = "last Cancel on {0} was Successful",
        .image = Fist},

    // Events.
    CatalogueEntry{.node = "EventMeleeEquipWeapon", .name = "melee-on-equip",
        .title = "On Equip Weapon", .category = "Melee/On Equip Weapon",
        .description = "Executed when the Character equips a new Melee Weapon",
        .keywords = EquipWords, .image = Sword},
    CatalogueEntry{.node = "EventMeleeHit", .name = "on-melee-hit",
        .title = "On Melee Hit", .category = "Melee/On Melee Hit",
        .description = "Executed when the Trigger receives a hit from a melee Skill",
        .keywords = HitWords, .image = Flash},
    CatalogueEntry{.node = "EventMeleeOnInputCharge", .name = "melee-on-input-charge",
        .title = "On Input Charge", .category = "Melee/On Input Charge",
        .description = "Executed when the Character starts to run a Charge input command",
        .inputs = ChargeKeyInputs, .keywords = ChargeWords, .image = Fist},
    CatalogueEntry{.node = "EventMeleeOnInputExecute", .name = "melee-on-input-execute",
        .title = "On Input Execute", .category = "Melee/On Input Execute",
        .description = "Executed when the Character starts to run the Execute input command",
        .inputs = ExecuteKeyInputs, .keywords = ExecuteWords, .image = Fist},
    CatalogueEntry{.node = "EventMeleeUnequipWeapon", .name = "melee-on-unequip",
        .title = "On Unequip Weapon", .category = "Melee/On Unequip Weapon",
        .description = "Executed when the Character removes a new Melee Weapon",
        .keywords = UnequipWords, .image = Sword},

    // Instructions.
    CatalogueEntry{.node = "InstructionMeleeEquipWeapon", .name = "melee-equip",
        .title = "Equip Melee Weapon", .category = "Melee/Equip/Equip Melee Weapon",
        .description = "Equips a Melee Weapon on the targeted Character if possible",
        .inputs = EquipInputs, .keywords = InstructionWords, .summary = "Equip {0} on {1}", .image = Sword,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeUnequipWeapon", .name = "melee-unequip",
        .title = "Unequip Melee Weapon", .category = "Melee/Equip/Unequip Melee Weapon",
        .description = "Unequip a Melee Weapon from the targeted Character if possible",
        .inputs = UnequipInputs, .keywords = InstructionWords, .summary = "Unequip {0} from {1}", .image = Sword,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeInputCharge", .name = "melee-input-charge",
        .title = "Input Charge", .category = "Melee/Input/Input Charge",
        .description = "Queues a charging Melee input command on a Character",
        .inputs = KeyInputs, .keywords = InstructionWords, .summary = "Input Charge[{0}] on {1}", .image = Fist,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeInputExecute", .name = "melee-input-execute",
        .title = "Input Execute", .category = "Melee/Input/Input Execute",
        .description = "Queues an execution Melee input command on a particular Character",
        .inputs = KeyInputs, .keywords = InstructionWords, .summary = "Input Execute[{0}] on {1}", .image = Fist,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeInputSetBuffer", .name = "melee-set-buffer-window",
        .title = "Set Buffer Window", .category = "Melee/Input/Set Buffer Window",
        .description = "Sets the maximum time for an input to register before it can be executed",
        .inputs = BufferInputs, .keywords = BufferWords, .summary = "Input {0} Buffer = {1}", .image = Clock,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeReact",
        .title = "Play Melee Reaction", .category = "Melee/Skills/Play Melee Reaction",
        .description = "Plays a Melee Reaction on a Character",
        .inputs = ReactInputs, .keywords = InstructionWords, .summary = "React {0} with {1}", .image = Flash,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeSkill", .name = "melee-skill",
        .title = "Play Melee Skill", .category = "Melee/Skills/Play Melee Skill",
        .description = "Plays a Skill on a Character regardless of the weapon or state",
        .inputs = SkillInputs, .keywords = InstructionWords, .summary = "Skill {0} on {1}", .image = Fist,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeTryCancel", .name = "melee-try-cancel",
        .title = "Try Cancel Skill", .category = "Melee/Skills/Try Cancel Skill",
        .description = "Attempts to cancel an ongoing Charge, Skill or Reaction being executed by a character",
        .inputs = CancelInputs, .keywords = CancelWords, .summary = "Try Cancel Skill on {0}", .image = Fist,
        .version = Version,
        .note = "If you want to cancel only a specific phase (like a Reaction) check whether the current phase "
                "being played is that one"},
    CatalogueEntry{.node = "InstructionMeleeResetHitsBuffer", .name = "melee-reset-hits",
        .title = "Reset Skill Hits", .category = "Melee/Skills/Reset Skill Hits",
        .description = "Resets the hit performed by the ongoing Skill",
        .inputs = ResetHitsInputs, .keywords = InstructionWords, .summary = "Reset {0} Skill Hits", .image = Fist,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeStartBlocking", .name = "melee-start-blocking",
        .title = "Start Blocking", .category = "Melee/Defense/Start Blocking",
        .description = "Attempts to start blocking with the Melee stance",
        .inputs = StartBlockingInputs, .keywords = BlockingWords, .summary = "Start Melee blocking on {0}",
        .image = Guard, .version = Version},
    CatalogueEntry{.node = "InstructionMeleeStopBlocking", .name = "melee-stop-blocking",
        .title = "Stop Blocking", .category = "Melee/Defense/Stop Blocking",
        .description = "Attempts to stop blocking with the Melee stance",
        .inputs = StopBlockingInputs, .keywords = BlockingWords, .summary = "Stop Melee blocking on {0}",
        .image = Guard, .version = Version},
    CatalogueEntry{.node = "InstructionMeleeResetBlockTime", .name = "melee-reset-block-time",
        .title = "Reset Block Time", .category = "Melee/Skills/Reset Block Time",
        .description = "Resets the registered time of the last blocked attack",
        .inputs = ResetTimeInputs, .keywords = InstructionWords, .summary = "Reset {0} Block Time", .image = Clock,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeResetParryTime", .name = "melee-reset-parry-time",
        .title = "Reset Parry Time", .category = "Melee/Skills/Reset Parry Time",
        .description = "Resets the registered time of the last parried attack",
        .inputs = ResetTimeInputs, .keywords = InstructionWords, .summary = "Reset {0} Parry Time", .image = Clock,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeResetBreakTime", .name = "melee-reset-break-time",
        .title = "Reset Break Time", .category = "Melee/Skills/Reset Break Time",
        .description = "Resets the registered time of the last broken attack",
        .inputs = ResetTimeInputs, .keywords = InstructionWords, .summary = "Reset {0} Break Time", .image = Clock,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeSetDefense", .name = "melee-set-defense",
        .title = "Set Defense", .category = "Melee/Defense/Set Defense",
        .description = "Sets the current defensive value of a Shield on a Character",
        .inputs = DefenseInputs, .keywords = DefenseWords, .summary = "Defense of {0} = {1}", .image = Guard,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeSetSkill", .name = "melee-set-skill",
        .title = "Set Skill", .category = "Melee/Skills/Set Skill", .description = "Sets the Skill value",
        .inputs = SetSkillInputs, .keywords = InstructionWords, .summary = "{0} = {1}", .image = Box,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeSetShield", .name = "melee-set-shield",
        .title = "Set Shield", .category = "Melee/Defense/Set Shield", .description = "Sets the Shield value",
        .inputs = SetShieldInputs, .keywords = InstructionWords, .summary = "{0} = {1}", .image = Box,
        .version = Version},
    CatalogueEntry{.node = "InstructionMeleeWaitSkill", .name = "melee-wait-skill",
        .title = "Wait until Phase", .category = "Melee/Skills/Wait until Phase",
        .description = "Waits until the current Skill's phase reaches the chosen one",
        .inputs = WaitInputs, .keywords = WaitWords, .summary = "Wait {0} until {1}", .image = Clock,
        .version = Version},

    // Property choices that the module adds to the framework's kinds.
    CatalogueEntry{.node = "GetBoolMeleeIsBlocking", .name = "melee-is-blocking",
        .title = "Is Blocking", .category = "Melee/Is Blocking",
        .description = "Returns true if the specified Character is blocking Melee attacks",
        .summary = "{0} Blocking", .image = Guard},
    CatalogueEntry{.node = "GetDirectionMeleeCharacterTarget", .name = "melee-character-target",
        .title = "Character Target", .category = "Melee/Character Target",
        .description = "The offset between the Character and its combat Target", .summary = "{0} Target",
        .image = Aim},
    CatalogueEntry{.node = "GetLocationMeleeSelfToTarget", .name = "melee-self-to-target",
        .title = "Self to Target Location", .category = "Melee/Self to Target Location",
        .description = "The position and rotation of Self towards the Target", .summary = "Self to Target",
        .image = Aim},
    CatalogueEntry{.node = "GetLocationMeleeTargetToSelf", .name = "melee-target-to-self",
        .title = "Target to Self Location", .category = "Melee/Target to Self Location",
        .description = "The position and rotation of the Target towards Self", .summary = "Target to Self",
        .image = Aim},
    CatalogueEntry{.node = "GetShieldMeleeCurrentWeapon", .name = "melee-current-shield",
        .title = "Current Melee Weapon", .category = "Melee/Current Melee Weapon",
        .description = "A reference to the Shield from the current Melee Weapon asset", .summary = "Current Shield",
        .image = Guard},
    CatalogueEntry{.node = "GetShieldMeleeInstance",
        .title = "Melee Shield", .category = "Melee Shield", .description = "A reference to a Melee Shield asset",
        .image = Guard},
    CatalogueEntry{.node = "GetSkillInstance",
        .title = "Skill", .category = "Skill", .description = "A reference to an Skill asset", .image = Fist},
    CatalogueEntry{.node = "GetWeaponMeleeCharacter", .name = "melee-current-equipped",
        .title = "Current Equipped", .category = "Melee/Current Equipped",
        .description = "A reference to a Melee Weapon asset equipped by the specified Character",
        .summary = "{0} Melee Weapon", .image = Sword},
    CatalogueEntry{.node = "GetWeaponMeleeInstance",
        .title = "Melee Weapon", .category = "Melee/Melee Weapon", .description = "A reference to a Melee Weapon asset",
        .image = Sword},
    CatalogueEntry{.node = "PropertyTypeGetSkill", .title = "Skill", .category = "Skill", .image = Fist},
    CatalogueEntry{.node = "PropertyTypeSetSkill", .title = "Skill", .category = "Skill", .image = Fist},
    CatalogueEntry{.node = "GetShieldGlobalList", .name = "global-list",
        .title = "Global List Variable", .category = "Variables/Global List Variable",
        .description = "Returns the Shield value of a Global List Variable", .image = Box},
    CatalogueEntry{.node = "GetShieldGlobalName", .name = "global-name",
        .title = "Global Name Variable", .category = "Variables/Global Name Variable",
        .description = "Returns the Shield value of a Global Name Variable", .image = Box},
    CatalogueEntry{.node = "GetShieldLocalList", .name = "local-list",
        .title = "Local List Variable", .category = "Variables/Local List Variable",
        .description = "Returns the Shield value of a Local List Variable", .image = Box},
    CatalogueEntry{.node = "GetShieldLocalName", .name = "local-name",
        .title = "Local Name Variable", .category = "Variables/Local Name Variable",
        .description = "Returns the Shield value of a Local Name Variable", .image = Box},
    CatalogueEntry{.node = "GetSkillGlobalList", .name = "global-list",
        .title = "Global List Variable", .category = "Variables/Global List Variable",
        .description = "Returns the Skill value of a Global List Variable", .image = Box},
    CatalogueEntry{.node = "GetSkillGlobalName", .name = "global-name",
        .title = "Global Name Variable", .category = "Variables/Global Name Variable",
        .description = "Returns the Skill value of a Global Name Variable", .image = Box},
    CatalogueEntry{.node = "GetSkillLocalList", .name = "local-list",
        .title = "Local List Variable", .category = "Variables/Local List Variable",
        .description = "Returns the Skill value of a Local List Variable", .image = Box},
    CatalogueEntry{.node = "GetSkillLocalName", .name = "local-name",
        .title = "Local Name Variable", .category = "Variables/Local Name Variable",
        .description = "Returns the Skill value of a Local Name Variable", .image = Box},
    CatalogueEntry{.node = "GetMeleeWeaponGlobalList", .name = "global-list",
        .title = "Melee Global List Variable", .category = "Variables/Melee Global List Variable",
        .description = "Returns the Melee Weapon value of a Global List Variable", .image = Box},
    CatalogueEntry{.node = "GetMeleeWeaponGlobalName", .name = "global-name",
        .title = "Melee Global Name Variable", .category = "Variables/Melee Global Name Variable",
        .description = "Returns the Melee Weapon value of a Global Name Variable", .image = Box},
    CatalogueEntry{.node = "GetMeleeWeaponLocalList", .name = "local-list",
        .title = "Melee Local List Variable", .category = "Variables/Melee Local List Variable",
        .description = "Returns the Melee Weapon value of a Local List Variable", .image = Box},
    CatalogueEntry{.node = "GetMeleeWeaponLocalName", .name = "local-name",
        .title = "Melee Local Name Variable", .category = "Variables/Melee Local Name Variable",
        .description = "Returns the Melee Weapon value of a Local Name Variable", .image = Box},
    CatalogueEntry{.node = "SetSkillGlobalList", .name = "global-list",
        .title = "Global List Variable", .category = "Variables/Global List Variable",
        .description = "Sets the Skill value of a Global List Variable", .image = Box},
    CatalogueEntry{.node = "SetSkillGlobalName", .name = "global-name",
        .title = "Global Name Variable", .category = "Variables/Global Name Variable",
        .description = "Sets the Skill value of a Global Name Variable", .image = Box},
    CatalogueEntry{.node = "SetSkillLocalList", .name = "local-list",
        .title = "Local List Variable", .category = "Variables/Local List Variable",
        .description = "Sets the Skill value of a Local List Variable", .image = Box},
    CatalogueEntry{.node = "SetSkillLocalName", .name = "local-name",
        .title = "Local Name Variable", .category = "Variables/Local Name Variable",
        .description = "Sets the Skill value of a Local Name Variable", .image = Box},
    CatalogueEntry{.node = "SetSkillNone", .name = "none", .title = "None", .category = "None",
        .description = "Don't save on anything", .summary = "(none)", .image = Box},
    CatalogueEntry{.node = "SetMeleeWeaponGlobalList", .name = "global-list",
        .title = "Global List Variable", .category = "Variables/Global List Variable",
        .description = "Sets the Melee Weapon value of a Global List Variable", .image = Box},
    CatalogueEntry{.node = "SetMeleeWeaponGlobalName", .name = "global-name",
        .title = "Global Name Variable", .category = "Variables/Global Name Variable",
        .description = "Sets the Melee Weapon value of a Global Name Variable", .image = Box},
    CatalogueEntry{.node = "SetMeleeWeaponLocalList", .name = "local-list",
        .title = "Local List Variable", .category = "Variables/Local List Variable",
        .description = "Sets the Melee Weapon value of a Local List Variable", .image = Box},
    CatalogueEntry{.node = "SetMeleeWeaponLocalName", .name = "local-name",
        .title = "Local Name Variable", .category = "Variables/Local Name Variable",
        .description = "Sets the Melee Weapon value of a Local Name Variable", .image = Box},

    // The variable value types.
    CatalogueEntry{.node = "ValueMeleeWeapon", .name = "melee-weapon", .title = "Melee Weapon",
        .category = "Melee/Melee Weapon", .image = Sword},
    CatalogueEntry{.node = "ValueShield", .name = "shield", .title = "Shield", .category = "Melee/Shield",
        .image = Guard},
    CatalogueEntry{.node = "ValueSkill", .name = "skill", .title = "Skill", .category = "Melee/Skill",
        .image = Fist},

    // The camera shot and the striker shapes.
    CatalogueEntry{.node = "ShotTypeSoftLock", .title = "Soft Lock", .category = "Soft Lock",
        .description = "Follows the mid point between the character and the targeted one while allowing to orbit",
        .image = Aim},
    CatalogueEntry{.node = "StrikerCapsule", .title = "Capsule", .category = "Capsule", .image = Fist},
    CatalogueEntry{.node = "StrikerSphere", .title = "Sphere", .category = "Sphere", .image = Fist},
    CatalogueEntry{.node = "StrikerCone", .title = "Cone", .category = "Cone",
        .description = "A cone shape that detects objects within a conical area", .image = Fist},
    CatalogueEntry{.node = "StrikerRectangleNonTarget", .title = "3D Rectangle Non-Target", .category = "Rectangle",
        .description = "3D rectangle detection with flat XZ visualization", .image = Aim},
    CatalogueEntry{.node = "StrikerSphereNonTarget", .title = "Sphere Non-Target", .category = "Sphere Non-Target",
        .description = "Simple sphere overlap detection without angle checks", .image = Aim},
};
// clang-format on

} // namespace

// Gives a view of the whole table in the order it is written, with no copy. The array's size is
// deduced from its rows, so a new row appears here without a count to update. Rows use designated
// initialisers, which must follow the order in which CatalogueEntry declares its fields: that is
// why the note of the cancel instruction stands after the version.
std::span<const CatalogueEntry> MeleeCatalogue()
{
    // The array has static storage, so the span stays valid for the whole run and callers may keep
    // it.
    return entries;
}

// Looks a row up by its node, which must match in full and in case. The name would not do as a
// key, because it repeats: "global-list" belongs to GetShieldGlobalList, GetSkillGlobalList,
// SetSkillGlobalList and others. The reference returned points into the static table, so it stays
// valid and must not be freed. An unknown or empty node throws.
const CatalogueEntry& CatalogueOf(std::string_view node)
{
    // The projection compares the node field of each row with the argument, from the top down. The
    // first match wins: if two rows had the same node, the later one would still be listed by the
    // other functions but could not be reached here. The cost grows with the table, so a caller
    // that needs a row often can keep the reference.
    const auto found = std::ranges::find(entries, node, &CatalogueEntry::node);
    // This test has to come before the dereference below, since end() refers to no row. The table
    // is fixed at compile time, so a miss means that a node was misspelt or never given a row,
    // which suits std::logic_error; the message quotes the node to make it easy to find.
    if (found == entries.end())
        throw std::logic_error(fmt::format("the melee catalogue has no \"{}\"", node));
    // Yields a reference to the row itself and not to a temporary, so it outlives this call.
    return *found;
}

// Doubles every brace so that fmt prints the text literally when it forms part of a format string.
// For example "{0}" becomes "{{0}}", which fmt prints as "{0}" again. Use it once, and on format
// strings only: a second pass doubles the braces again, and text passed as an argument to fmt
// needs no escaping, since fmt does not parse arguments.
std::string EscapeBraces(std::string_view text)
{
    // Ends up as long as the input plus one character per brace: "{0} is {1}" has 10 characters
    // and 4 braces, so it gives 14. Empty input gives an empty string.
    std::string escaped;
    // Going byte by byte does no harm to UTF-8 text, because the bytes of a multi-byte character
    // are all above the ASCII range and cannot equal a brace.
    for (const char c : text) {
        escaped += c;
        // The character has already been added once, so this adds the second copy. Opening and
        // closing braces are treated alike and need not be paired: fmt requires a literal "}" to
        // be doubled too.
        if (c == '{' || c == '}')
            escaped += c;
    }
    return escaped;
}

// Turns each row into one line of text, in table order. The parts come in a fixed order: image,
// title, category, node, name, description, inputs, note, keywords. A part that is missing takes
// its punctuation with it. The summary and the version are left out, so a change to either does
// not show in this output.
std::vector<std::string> DescribeCatalogue()
{
    std::vector<std::string> lines;
    for (const CatalogueEntry& entry : entries) {
        // These four fields are set in every row, so they are printed without a test.
        // StrikerCapsule sets nothing else and gives just "👊 Capsule [Capsule] StrikerCapsule". A
        // new row that left one out would print a gap here.
        std::string line = fmt::format("{} {} [{}] {}", entry.image, entry.title, entry.category, entry.node);
        // Some rows have no name, such as InstructionMeleeReact; without the test they would show
        // an empty pair of quotes.
        if (!entry.name.empty())
            line += fmt::format(" \"{}\"", entry.name);
        // The colon belongs to the description, so a row without one, such as ValueSkill, ends
        // after its name.
        if (!entry.description.empty())
            line += fmt::format(": {}", entry.description);
        // No test is needed, as an empty list runs the loop zero times. KeyInputs, for example,
        // adds "; Character (The Character reference); Key (The Input key value)".
        for (const CatalogueInput& input : entry.inputs)
            line += fmt::format("; {} ({})", input.label, input.tip);
        // The note has no label, so it reads as one more item after the inputs, without the
        // bracketed tip. InstructionMeleeTryCancel is the row that has one.
        if (!entry.note.empty())
            line += fmt::format("; {}", entry.note);
        // Without this test a row with no keywords would end in a bare "; keywords ". HitWords
        // gives "; keywords Active, Disable, Inactive", with the separator between words and none
        // after the last.
        if (!entry.keywords.empty())
            line += fmt::format("; keywords {}", fmt::join(entry.keywords, ", "));
        // The line is complete and not used again in this pass, so its buffer is moved into the
        // list and not copied.
        lines.push_back(std::move(line));
    }
    // Holds exactly one line per row, so a line's index is also the index of its row in
    // MeleeCatalogue.
    return lines;
}

} // namespace Melee::Scripting
