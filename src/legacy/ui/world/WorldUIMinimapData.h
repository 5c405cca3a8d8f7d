#pragma once

#include "legacy/ui/world/WorldUIBaseData.h"

#include <string>

namespace Content::Scripts::UI::Helpers::New {

/// What the minimap shows of one map element.
class WorldUIMinimapData : public WorldUIBaseData {
public:
    explicit WorldUIMinimapData(Engine::Lifetime lifetime)
        : WorldUIBaseData(lifetime), MapItemKey(lifetime, std::string()), Rotation(lifetime, Engine::Quat(1, 0, 0, 0)),
          IsPlayer(lifetime, false), CanRotate(lifetime, false), Scale(lifetime, 0.f)
    {
    }

    Engine::Atom<std::string> MapItemKey;
    Engine::Atom<Engine::Quat> Rotation;
    Engine::Atom<bool> IsPlayer;
    /// From the map item: whether the icon turns with the element's heading.
    Engine::Atom<bool> CanRotate;
    /// From the map item: the icon's scale.
    Engine::Atom<float> Scale;
};

} // namespace Content::Scripts::UI::Helpers::New
