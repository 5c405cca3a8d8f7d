#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Vardello::Content {

/// Brings a waiting object of the older game's world on once a quest is done, and for good: the NPCs and camps of the
/// story's later chapters wait for the chapter before, so that each quest is offered only after the one it follows.
class QuestGate final : public Component {
public:
    /// The quest whose completion opens the gate.
    std::string questKey;
    /// Created inactive; its first activation is its creation, so it registers nowhere before the gate opens.
    Ref<SceneObject> gated;

    /// Whether the quest is done; false while the older root has no quests.
    bool IsOpen() const;

private:
    void OnUpdate() override;
};

} // namespace Vardello::Content
