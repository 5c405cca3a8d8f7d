#pragma once

#include "foundation/Prelude.h"

namespace Vardello {

class Npc;
enum class QuestSignState;

/// Keeps over each NPC the sign of what it has to say.
class NpcQuestSignHandlerSystem : public Component {
public:
    /// An empty template leaves that state without a sign.
    Template exclamationSign;
    Template inProgressSign;
    Template readyToCompleteSign;
    float yPositionOffset = 2;

private:
    void OnUpdate() override;

    Template SignFor(QuestSignState state) const;
    void ShowSign(Npc& npc, QuestSignState state) const;
};

/// Makes a sign bob up and down while it is enabled.
class QuestSign : public Component {
public:
    static constexpr float BOUNCE_HEIGHT = 0.5f;
    /// Seconds for each way of the bounce.
    static constexpr float BOUNCE_SPEED = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 startPosition;
};

} // namespace Vardello
