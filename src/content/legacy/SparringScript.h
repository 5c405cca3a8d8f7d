#pragma once

#include "engine/scripting/Read.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::Content {

/// A fighter's script made of visual-scripting nodes, read from JSON:
///
///     {"triggers": [{"event": {...}, "instructions": [...]}],
///      "cues": [{"at": 3.4, "if": [conditions], "do": [instructions]}]}
///
/// The triggers go on the fighter and answer its events; each cue runs its instructions at its second of a loop
/// when all its conditions hold.
class SparringScript {
public:
    struct Cue {
        float at = 0;
        Engine::Scripting::ConditionList conditions;
        Engine::Scripting::InstructionList instructions;
    };

    /// Fails at the place of the first mistake.
    static SparringScript Read(const AssetNode& node);

    /// Puts a trigger for each of the script's on the fighter, listening from now on.
    void AttachTriggers(SceneObject& fighter) const;
    /// Starts, for the owner, every cue whose second falls after from and no later than to and whose conditions
    /// hold for the Args.
    void RunCues(float from, float to, const Tracked& owner, const Engine::Scripting::Args& args) const;

    const std::vector<Cue>& Cues() const { return cues; }

private:
    std::vector<Engine::Scripting::TriggerDefinition> triggers;
    std::vector<Cue> cues;
};

} // namespace Vardello::Content
