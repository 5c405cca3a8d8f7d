#include "legacy/core/RecordGuids.h"

#include "engine/platform/Guid.h"
#include "engine/reactive/ReactiveNode.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GameData.h"

namespace Content::Scripts::DataModels {

namespace {

bool IsTaken(const GameData& data, const std::string& guid)
{
    return data.Combos->Lookup().ContainsKey(guid) || data.Items->Lookup().ContainsKey(guid) ||
           data.QuestSteps->Lookup().ContainsKey(guid);
}

} // namespace

std::string NewRecordGuid(const GameData* data)
{
    // Making a key is no read of the data, whatever computation asks for it.
    const Engine::NoWatch noWatch;
    std::string guid = Engine::NewGuid(Engine::IdRandom());
    while (data && IsTaken(*data, guid))
        guid = Engine::NewGuid(Engine::IdRandom());
    return guid;
}

std::string NewRecordGuid()
{
    return NewRecordGuid(Utils::Service<GameData>::Get());
}

} // namespace Content::Scripts::DataModels
