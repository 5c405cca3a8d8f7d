#pragma once

#include "foundation/services/Savable.h"
#include "world/systems/PlayerTrigger.h"

#include <optional>

namespace Engine {
class SequencePlayer;
}

namespace Vardello::Map {

/// A door that the player, standing in its volume, opens for good by paying keys.
class KeyDoorTrigger : public Systems::PlayerTrigger {
public:
    /// A wallet currency; also the icon in the popup.
    std::string keyCurrency;
    int cost = 1;
    /// Without one the door forgets that it was opened.
    std::string saveId;
    /// Switched off at the start for a door that was opened in an earlier run.
    Ref<SceneObject> doorVisual;
    /// Must take the barrier out of the way.
    Ref<SequencePlayer> openSequencer;

    bool IsOpened() const { return opened && opened->Value(); }
    /// Does nothing unless the player stands at the door and can pay.
    void TryOpen();

private:
    void OnCreate() override;
    void OnDisable() override { Detach(); }
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController&) override { Detach(); }

    int KeyCount() const;
    void Detach();

    std::optional<Savable<bool>> opened;
    Ref<PlayerController> boundPlayer;
};

} // namespace Vardello::Map
