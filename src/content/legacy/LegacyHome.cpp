#include "content/legacy/LegacyHome.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scripting/Instruction.h"
#include "engine/scripting/Trigger.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/PlayerHouse.h"

namespace Vardello::Content {

namespace {

namespace Scripting = Engine::Scripting;

/// How far from the home point the navigation mesh is looked for.
constexpr float HomeReach = 4;

/// The home's trigger listens to nothing: the player runs it when he comes back to life.
class CalledByThePlayer final : public Scripting::TriggerEvent {
public:
    std::string Title() const override { return "when the player comes home"; }
};

/// Sets the run's target, the player, down on the walkable ground at the trigger's object. An attack that he has
/// running ends first: its warp would otherwise carry him straight back to where it began.
class WarpTargetHome final : public Scripting::InstantInstruction {
public:
    std::string Title() const override { return "warp the target home"; }

private:
    void Do(const Scripting::Args& args) const override
    {
        if (!args.Self() || !args.Target())
            return;
        Character* character = Character::Owning(*args.Target());
        if (!character)
            return;
        Melee::ForceCancelAttack(*character);
        const Vec3 home = args.Self()->Position();
        character->Motion().Warp(NavMesh::Sample(home, HomeReach).value_or(home));
    }
};

} // namespace

void AddLegacyHome(SceneObject& level, Vec3 point)
{
    SceneObject& home = level.AddChild("PlayerHouse", point);
    auto& trigger = home.Add<Scripting::Trigger>(std::make_shared<CalledByThePlayer>(),
                                                 Scripting::InstructionList({std::make_shared<WarpTargetHome>()}));
    home.Add<::Content::Scripts::Utils::PlayerHouse>().trigger = trigger;
}

} // namespace Vardello::Content
