#pragma once

#include "engine/scripting/Kinds.h"
#include "legacy/melee/scripting/MeleeCatalogue.h"

namespace Melee::Scripting {

/// Where the self object stands, turned towards the target object.
class GetLocationMeleeSelfToTarget final : public Engine::Scripting::PropertyTypeGet<Engine::Scripting::Location> {
public:
    /// The location on the pair, the catalogue's summary, and a property of the choice.
    Engine::Scripting::Location Get(const Engine::Scripting::Args& args) const override
    {
        return Engine::Scripting::Location::Tracking(args.Self(), args.Target());
    }
    std::string String() const override { return Summarise("GetLocationMeleeSelfToTarget"); }
    static Engine::Scripting::PropertyGetLocation Create();
};

/// Where the target object stands, turned towards the self object.
class GetLocationMeleeTargetToSelf final : public Engine::Scripting::PropertyTypeGet<Engine::Scripting::Location> {
public:
    /// The location on the pair, the catalogue's summary, and a property of the choice.
    Engine::Scripting::Location Get(const Engine::Scripting::Args& args) const override
    {
        return Engine::Scripting::Location::Tracking(args.Target(), args.Self());
    }
    std::string String() const override { return Summarise("GetLocationMeleeTargetToSelf"); }
    static Engine::Scripting::PropertyGetLocation Create();
};

} // namespace Melee::Scripting
