#pragma once

#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::Quests {

/// Switches objects off once a quest has been started, in this run or an earlier one.
class DisableSceneObjectsOnQuestStart : public Component {
public:
    /// Empty means the first quest that starts.
    std::string questKey;
    std::vector<Ref<SceneObject>> targets;
    bool disableSelfSceneObject = false;
    bool disableThisComponentAfterTriggered = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Does nothing until the game root exists.
    void Subscribe();
    void Trigger();

    bool subscribed = false;
    bool triggered = false;
};

} // namespace Vardello::Quests
