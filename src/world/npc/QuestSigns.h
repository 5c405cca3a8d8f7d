#pragma once

#include "foundation/Prelude.h"
#include "foundation/ui/BobbingSign.h"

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

/// The sign over an NPC, which bobs while it is shown.
class QuestSign : public BobbingSign {};

} // namespace Vardello
