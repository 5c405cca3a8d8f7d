/*
 * Numbers layers by their position in one global list of names, so a name once added keeps its
 * number.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Layers {

namespace {

struct LayerNames {
    std::vector<std::string> names{"Default", "UI"};
};

} // namespace

int Named(std::string_view name)
{
    auto& names = Global<LayerNames>().names;
    const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives the list's size, so 32 means that numbers 0 to 31 are all held by
    // other names.
    if (layer == 32)
        throw std::length_error("no layer is left for \"" + std::string(name) + "\"");
    if (layer == std::ssize(names))
        names.emplace_back(name);
    return layer;
}

LayerMask Mask(std::initializer_list<std::string_view> names)
{
    LayerMask mask = 0;
    for (const std::string_view name : names)
        mask |= Bit(Named(name));
    return mask;
}

} // namespace Engine::Layers
