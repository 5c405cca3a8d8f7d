#pragma once

#include "engine/core/Global.h"
#include "legacy/units/UnitRegistry.h"

#include <string>

namespace Engine {
class Character;
}

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::Npcs {
class Npc;
}

namespace Content::Scripts::Utils {

/// The older units by their framework character: every system that walks the older units walks this, in the order
/// the units registered.
class CharacterUnitCache {
public:
    using Registry = UnitRegistry<Engine::Ref<Engine::Character>, Units::Unit>;

    CharacterUnitCache() = delete;

    /// The process-wide registry, with its OnRegister and OnUnregister events.
    static Registry& Cache() { return Engine::Global<Registry, CharacterUnitCache>(); }
    /// Raised after a unit registered, and before one leaves while it can still be looked up.
    static Engine::Event<Units::Unit&>& OnUnitRegister() { return Cache().OnRegister; }
    static Engine::Event<Units::Unit&>& OnUnitUnregister() { return Cache().OnUnregister; }
    /// The unit of the character, or null.
    static Units::Unit* GetUnit(const Engine::Character* character)
    {
        return character ? Cache().Get(character) : nullptr;
    }
};

/// The older NPCs by their key.
class NpcsCache {
public:
    using Registry = UnitRegistry<std::string, Npcs::Npc>;

    NpcsCache() = delete;

    static Registry& Cache() { return Engine::Global<Registry, NpcsCache>(); }
    /// Raised after an NPC registered, and before one leaves while it can still be looked up.
    static Engine::Event<Npcs::Npc&>& OnNpcRegister() { return Cache().OnRegister; }
    static Engine::Event<Npcs::Npc&>& OnNpcUnregister() { return Cache().OnUnregister; }
    /// The NPC registered under the key, or null.
    static Npcs::Npc* GetNpc(const std::string& key) { return Cache().Get(key); }
};

} // namespace Content::Scripts::Utils
