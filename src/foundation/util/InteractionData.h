#pragma once

#include "foundation/Prelude.h"

#include <functional>

namespace Vardello::Interaction {

/// The kind of an offer, which decides the look of the HUD's context button.
enum class InteractionType {
    None,
    NpcTalkInteraction,
    TrainingStationInteraction,
    ActivatorInteraction,
    EnergyExchangerInteraction,
    KeyDoorInteraction,
};

/// Something that the player can do here by pressing the context button. The default value is no offer.
struct InteractionData {
    InteractionType type = InteractionType::None;
    /// The offer's identity, and the point that its distance is measured from.
    Ref<SceneObject> source;
    std::function<void()> action;
    /// The context button's icon; when empty, the one registered under the type's name.
    std::string iconKey;
};

} // namespace Vardello::Interaction
