#pragma once

#include <functional>
#include <string_view>

namespace Engine {

class Mesh;

/// Where the icon tables' "model:<name>" glyphs come from. A game sets it through Global<IconModels>(); until then such
/// glyphs are blank.
struct IconModels {
    /// Called only when an icon is painted. The mesh is seen along the forward axis, without perspective, from -1 to 1
    /// in x and y. Its lower half is cut round, like a bust on a medal.
    std::function<Mesh(std::string_view name)> make;
};

} // namespace Engine
