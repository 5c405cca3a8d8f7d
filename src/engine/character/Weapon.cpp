#include "engine/character/Weapon.h"

#include "engine/tasks/Waits.h"

namespace Engine {

Task<> Weapon::RunOnEquip(Ref<Character> /*character*/, Scripting::Args /*args*/)
{
    co_await NextFrame();
}

Task<> Weapon::RunOnUnequip(Ref<Character> /*character*/, Scripting::Args /*args*/)
{
    co_await NextFrame();
}

} // namespace Engine
