/*
 * Keeps one offer per source and publishes the one nearest to the player. Register, Unregister and
 * the frame update all end in UpdateCurrent, which raises OnInteractionChanged when source or type
 * differs from the last choice.
 */
#include "world/interaction/InteractionSystem.h"

#include "world/systems/NearestToPlayer.h"

#include <algorithm>

namespace Vardello::Interaction {

void InteractionSystem::OnCreate()
{
    Service<InteractionSystem>::Set(this);
}

void InteractionSystem::OnUpdate()
{
    UpdateCurrent();
}

void InteractionSystem::Register(InteractionData data)
{
    const auto existing = std::ranges::find_if(
        activeInteractions, [&](const InteractionData& offer) { return offer.source.Get() == data.source.Get(); });
    if (existing != activeInteractions.end())
        *existing = std::move(data);
    else
        activeInteractions.push_back(std::move(data));
    UpdateCurrent();
}

void InteractionSystem::Unregister(const SceneObject& source)
{
    std::erase_if(activeInteractions, [&](const InteractionData& offer) { return offer.source.Get() == &source; });
    UpdateCurrent();
}

void InteractionSystem::UpdateCurrent()
{
    // Without a player the last choice stands and no event is raised.
    const SceneObject* player = FindPlayerObject();
    if (!player)
        return;

    // Dead sources go first, because the distance below dereferences each source.
    std::erase_if(activeInteractions, [](const InteractionData& offer) { return !offer.source; });
    // Sources at distances 4 and 1.5 give the second; on a tie the earlier entry wins.
    const auto nearest = std::ranges::min_element(activeInteractions, {}, [player](const InteractionData& offer) {
        return Distance(offer.source->Position(), player->Position());
    });
    const InteractionData none;
    // An empty list chooses a blank offer, so losing the last one also raises the event.
    const InteractionData& choice = nearest == activeInteractions.end() ? none : *nearest;
    if (choice.source.Get() == current.source.Get() && choice.type == current.type)
        return;
    current = choice;
    OnInteractionChanged.Raise();
}

void Offer(InteractionData data)
{
    if (InteractionSystem* system = Service<InteractionSystem>::Get())
        system->Register(std::move(data));
}

void Withdraw(const SceneObject& source)
{
    if (InteractionSystem* system = Service<InteractionSystem>::Get())
        system->Unregister(source);
}

} // namespace Vardello::Interaction
