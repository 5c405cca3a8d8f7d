/*
 * Compares the player's target with the highlighted one on each update and moves the outline when
 * they differ. PlayerTarget picks the unit, ShownRenderers collects what can be seen of it, and
 * Highlight swaps the renderers in the outline effect. activeRenderers remembers what was added,
 * so that exactly those are removed later.
 */
#include "world/systems/PlayerTargetHighlightSystem.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/interaction/SelectionOutlineEffect.h"

namespace Vardello::Systems {

namespace {

constexpr Color TargetColor{1, 0.1f, 0.1f};

Unit* PlayerTarget()
{
    const PlayerController* player = Service<PlayerController>::Get();
    if (!player || !player->IsAlive())
        return nullptr;
    Unit* struck = player->comboExecutor ? player->comboExecutor->CurrentTarget() : nullptr;
    // The unit that the combo is striking comes first; if it is dead or untargetable, the aggro
    // target is used instead.
    return struck && struck->IsAlive() && !struck->IsUntargetable() ? struck : player->AggroTarget();
}

template <class Kind>
std::vector<Ref<Renderer>> ShownRenderers(const Unit& unit)
{
    std::vector<Ref<Renderer>> shown;
    for (Kind* renderer : unit.Object().FindAllInChildren<Kind>()) {
        // The quest marker hangs below the unit but is not part of its body, so it gets no
        // outline.
        const bool isMarker = unit.QuestMarker() && renderer->Object().IsInside(*unit.QuestMarker());
        if (renderer->IsActiveAndEnabled() && !isMarker)
            shown.emplace_back(renderer);
    }
    return shown;
}

} // namespace

void PlayerTargetHighlightSystem::OnStart()
{
    if (Camera* camera = Camera::Main(); camera && !outlineEffect) {
        outlineEffect = Interaction::SelectionOutlineEffect::AddNonSingleton(*camera);
        outlineEffect->outlineColor = TargetColor;
    }
    const PlayerController* player = Service<PlayerController>::Get();
    auto* body = player ? player->Object().FindInChildren<SkinnedMeshRenderer>(Inactive::Include) : nullptr;
    if (body && outlineEffect)
        outlineEffect->AddOccluder(*body);
}

void PlayerTargetHighlightSystem::OnUpdate()
{
    // A target may be picked while its model is still hidden.
    Unit* target = PlayerTarget();
    // An empty list repeats the search on each update until some renderer is shown.
    if (target != currentTarget.Get() || (target && activeRenderers.empty()))
        Highlight(target);
}

void PlayerTargetHighlightSystem::Highlight(Unit* target)
{
    currentTarget = target;
    if (!outlineEffect)
        return;
    // The list is emptied even when there is no new target, and renderers that no longer exist are
    // skipped.
    for (const Renderer* renderer : std::exchange(activeRenderers, {}))
        if (renderer)
            outlineEffect->RemoveRenderer(*renderer);
    if (!target)
        return;

    activeRenderers = ShownRenderers<SkinnedMeshRenderer>(*target);
    // Plain meshes are used only if no skinned one is shown; beside a skinned body they stay
    // without an outline.
    if (activeRenderers.empty())
        activeRenderers = ShownRenderers<MeshRenderer>(*target);
    for (Renderer* renderer : activeRenderers)
        outlineEffect->AddRenderer(*renderer);
}

} // namespace Vardello::Systems
