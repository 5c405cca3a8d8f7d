/*
 * Turns the JSON lines of a quest dialogue into entries, each with a speaker, an icon, a text, a
 * side and the cues for its start and end. ReadDialogue walks the lines in order, ReadLine fills
 * one, and CueReader picks a reader by the cue's kind. Names that live elsewhere, such as NPCs,
 * focus points, icons and texts, go through the book as needs, while a misplaced member or an
 * unknown step fails at its node at once.
 */
#include "content/world/DialogueReader.h"

#include "content/fighters/FighterAnimation.h"
#include "content/world/WorldEffects.h"
#include "foundation/services/EnumNames.h"
#include "world/npc/NpcNames.h"
#include "world/quests/dialogue/DialogueCues.h"

#include <algorithm>

namespace Vardello::Content {

namespace {

using namespace Quests;
using Need = QuestBook::Need;
using TargetType = DialogueCueTargetType;

// The values index the table in ReadAll: a new kind needs its reader at the same place there.
enum class CueKind { Effect, Remove, Animation, Focus };

/// Reads the cues of one quest's dialogue.
struct CueReader {
    QuestBook& book;
    // Its stepKeys must be complete before cues are read, since ReadTarget refuses a step that is
    // not among them.
    const Quest& quest;

    // Works from weak to strong: the fallback, then "target", then "npc" or "point", which set the
    // type themselves. So an "npc" alone targets that NPC, and where both names are given the NPC
    // wins. A "target" that calls for a name but has none fails.
    DialogueCueTargetReference ReadTarget(const AssetNode& node, TargetType fallback) const
    {
        auto target = DialogueCueTargetReference::FromLegacy(fallback);
        if (const auto type = node.Find("target"))
            target.targetType = EnumNames<TargetType>::Read(*type);
        if (const auto npc = node.Find("npc")) {
            target.targetType = TargetType::SpecificNpc;
            target.specificNpcKey = book.Require(Need::Kind::Npc, *npc);
        } else if (const auto point = node.Find("point")) {
            target.targetType = TargetType::FocusCameraPoint;
            target.focusCameraPointKey = book.Require(Need::Kind::FocusPoint, *point);
        } else if (target.IsSpecificNpc() || target.IsFocusCameraPoint()) {
            node.Fail("must name its \"npc\" or \"point\"");
        }
        if (const auto step = node.Find("step")) {
            target.relativeStep = DialogueCueRelativeStep::Specific;
            target.questStepKey = step->As<std::string>();
            if (std::ranges::count(quest.stepKeys, target.questStepKey) == 0)
                step->Fail("is not a step of this quest");
        }
        return target;
    }

    std::shared_ptr<DialogueCue> ReadEffect(const AssetNode& node) const
    {
        node.AllowOnly({"kind", "target", "npc", "point", "step", "effect", "delay"});
        auto cue = std::make_shared<DialogueCueAction>();
        cue->vfxByTarget.push_back({.targetReference = ReadTarget(node, TargetType::Speaker),
                                    .vfx = EffectTemplate(EnumNames<WorldEffect>::Read(node["effect"])),
                                    .startDelay = node.Get<float>("delay", 0)});
        return cue;
    }

    std::shared_ptr<DialogueCue> ReadRemove(const AssetNode& node) const
    {
        // Takes no "target" or "step": what is removed is an NPC given by name.
        node.AllowOnly({"kind", "npc", "delay"});
        auto cue = std::make_shared<DialogueCueAction>();
        cue->destroyTarget = true;
        cue->destroyTargetReference = DialogueCueTargetReference::FromLegacy(TargetType::SpecificNpc)
                                          .WithSpecificNpcKey(book.Require(Need::Kind::Npc, node["npc"]));
        node.Read("delay", cue->destroyDelay);
        return cue;
    }

    std::shared_ptr<DialogueCue> ReadAnimation(const AssetNode& node) const
    {
        // "point" is not allowed here, and a "target" of that type fails without it, so an
        // animation cannot target a focus point.
        node.AllowOnly({"kind", "target", "npc", "step", "clip", "seconds"});
        auto cue = std::make_shared<DialogueCueAnimation>();
        cue->targetReference = ReadTarget(node, TargetType::Speaker);
        node.Read("seconds", cue->loopTimeout);
        const auto clipName = node.Get<std::string>("clip");
        // FighterClip gets just a name, so its error is raised again at the node, which can tell
        // the place in the file.
        try {
            cue->clip = FighterClip(clipName);
        } catch (const std::exception& error) {
            node["clip"].Fail(error.what());
        }
        return cue;
    }

    std::shared_ptr<DialogueCue> ReadFocus(const AssetNode& node) const
    {
        node.AllowOnly({"kind", "target", "npc", "point", "step", "timeIn", "timeOut"});
        auto cue = std::make_shared<DialogueCueFocusCamera>();
        // Effects and animations fall back to the speaker; the camera falls back to the target of
        // the active step.
        cue->targetReference = ReadTarget(node, TargetType::ActiveStepTargetLocator);
        node.Read("timeIn", cue->transitionTimeIn);
        node.Read("timeOut", cue->transitionTimeOut);
        return cue;
    }

    std::vector<std::shared_ptr<DialogueCue>> ReadAll(const std::vector<AssetNode>& nodes) const
    {
        // In the order of CueKind.
        constexpr std::array readers{&CueReader::ReadEffect, &CueReader::ReadRemove, &CueReader::ReadAnimation,
                                     &CueReader::ReadFocus};
        std::vector<std::shared_ptr<DialogueCue>> cues;
        for (const AssetNode& node : nodes)
            cues.push_back((this->*readers[static_cast<int>(EnumNames<CueKind>::Read(node["kind"]))])(node));
        return cues;
    }
};

DialogueEntry ReadLine(QuestBook& book, const Quest& quest, const AssetNode& node)
{
    node.AllowOnly({"speaker", "icon", "text", "side", "onStart", "onComplete"});
    auto line = std::make_shared<QuestStepDialogueLine>();
    line->speakerKey = node.Get<std::string>("speaker");
    // The needed text is not the node's own: a speaker "Smith" needs "NPC_NAME_Smith". So the need
    // is added by hand, along with the node that it came from.
    book.needs.push_back({Need::Kind::Text, "NPC_NAME_" + line->speakerKey, node["speaker"]});
    line->iconKey = book.Require(Need::Kind::Icon, node["icon"]);
    line->localizationKey = book.Require(Need::Kind::Text, node["text"]);
    const CueReader cues{book, quest};
    line->cuesOnStart = cues.ReadAll(node.Items("onStart"));
    line->cuesOnComplete = cues.ReadAll(node.Items("onComplete"));

    const DialogueSide usualSide = line->speakerKey == NpcNames::PLAYER ? DialogueSide::Left : DialogueSide::Right;
    return {node.Has("side") ? EnumNames<DialogueSide>::Read(node["side"]) : usualSide, std::move(line)};
}

} // namespace

std::vector<DialogueEntry> ReadDialogue(QuestBook& book, const Quest& quest, const std::vector<AssetNode>& lines)
{
    std::vector<DialogueEntry> entries;
    for (const AssetNode& line : lines) {
        // An empty list means the first line; from the second on, "onStart" is an error.
        if (!entries.empty() && line.Has("onStart"))
            line["onStart"].Fail("plays only on a dialogue's first line; use \"onComplete\" of the line before");
        entries.push_back(ReadLine(book, quest, line));
    }
    return entries;
}

} // namespace Vardello::Content
