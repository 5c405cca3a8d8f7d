/*
 * Looks icons up in the one shared IconTable, which the first call builds.
 */
#include "engine/ui/Icons.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/ui/IconTable.h"

namespace Engine::Icons {

void Load()
{
    Global<IconTable>();
}

Sprite Find(std::string_view key)
{
    const std::optional<int> index = Global<IconTable>().IndexOf(key);
    return index ? Sprite(IconId{*index}) : Sprite();
}

Sprite Get(std::string_view key)
{
    Sprite sprite = Find(key);
    if (!sprite)
        Log::Error("[Icons] No icon has the key '{}'", key);
    return sprite;
}

bool Has(std::string_view key)
{
    // Uses Find rather than Get, so that asking about an unknown key logs no error.
    return static_cast<bool>(Find(key));
}

std::vector<std::string> Keys()
{
    return Global<IconTable>().Keys();
}

} // namespace Engine::Icons
