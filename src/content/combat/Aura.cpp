/*
 * Builds one table of auras from their asset and hands out references into it. These stay valid
 * because nothing here alters the map once it is built.
 */
#include "content/combat/Aura.h"

#include "engine/core/Assets.h"
#include "foundation/services/EnumNames.h"

#include <map>

namespace Vardello::Content {

namespace {

struct AuraTable {
    AuraTable()
    {
        for (const AssetNode& node : Assets::Load("combos/auras.json").Members()) {
            node.AllowOnly({"color", "highlight", "motif", "intensity"});
            auras[node.Key()] = {node.Key(), node.Get<Color>("color"), node.Get<Color>("highlight"),
                                 EnumNames<Aura::Motif>::Read(node["motif"]), node.Get("intensity", 1.f)};
        }
    }

    std::map<std::string, Aura> auras;
};

} // namespace

const Aura& Aura::Named(std::string_view name)
{
    return Global<AuraTable>().auras.at(std::string(name));
}

const Aura& Aura::Read(const AssetNode& node)
{
    const auto name = node.As<std::string>();
    // Checked first, so that an unknown name is reported at its place in the asset instead of as
    // std::out_of_range from at().
    if (!Global<AuraTable>().auras.contains(name))
        node.Fail("no aura is called '" + name + "'");
    return Named(name);
}

} // namespace Vardello::Content
