/*
 * Turns a JSON node into trigger definitions and timed cues and hands both to the scripting
 * engine. Read builds the script, AttachTriggers puts its triggers on a fighter, and RunCues
 * starts the cues that fall within the stretch of the loop just played. The script keeps no
 * playback position, so the caller has to pass stretches that join up.
 */
#include "content/legacy/SparringScript.h"

#include "engine/scene/SceneObject.h"

namespace Vardello::Content {

SparringScript SparringScript::Read(const AssetNode& node)
{
    node.AllowOnly({"triggers", "cues"});
    SparringScript script;
    for (const AssetNode& trigger : node.Items("triggers"))
        script.triggers.push_back(Engine::Scripting::ReadTrigger(trigger));
    for (const AssetNode& cue : node.Items("cues")) {
        cue.AllowOnly({"at", "if", "do"});
        script.cues.push_back({.at = cue.Get<float>("at"),
                               .conditions = Engine::Scripting::ReadConditions(cue, "if"),
                               .instructions = Engine::Scripting::ReadInstructions(cue, "do")});
    }
    return script;
}

void SparringScript::AttachTriggers(SceneObject& fighter) const
{
    for (const Engine::Scripting::TriggerDefinition& trigger : triggers)
        fighter.Add<Engine::Scripting::Trigger>(trigger.event, trigger.instructions);
}

void SparringScript::RunCues(float from, float to, const Tracked& owner, const Engine::Scripting::Args& args) const
{
    // A cue at the loop's very start belongs to the first frame, whose interval begins there.
    for (const Cue& cue : cues)
        if ((cue.at > from || (from == 0 && cue.at == 0)) && cue.at <= to && cue.conditions.Check(args))
            cue.instructions.Start(owner, args);
}

} // namespace Vardello::Content
