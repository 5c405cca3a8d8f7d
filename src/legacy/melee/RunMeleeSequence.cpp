/*
 * Plays a skill's sequence on a pooled runner object. Run makes the template on its first call,
 * prewarms the pool, picks a runner, waits for the sequence to end on it and then releases it.
 */
#include "legacy/melee/RunMeleeSequence.h"

#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"

namespace Melee {

const Engine::Template& RunMeleeSequence::Template()
{
    if (!runnerTemplate) {
        // A template is known by its name, so every holder needs one of its own.
        static int made = 0;
        runnerTemplate = Engine::Template(
            "melee-sequence-runner-" + std::to_string(++made),
            [sequence = m_Sequence](Engine::SceneObject& root) { root.Add<RunnerMeleeSequence>(*sequence); });
    }
    return runnerTemplate;
}

Engine::Task<> RunMeleeSequence::Run(std::string name, std::shared_ptr<CancelMeleeSequence> cancellable,
                                     Engine::Clock timeMode, AttackSpeed speed, AttackDuration duration,
                                     Engine::AnimationClipPtr animation, Engine::Scripting::Args args)
{
    const Engine::Template& source = Template();
    Engine::ObjectPool::Prewarm(source, PREWARM_COUNTER);
    auto* runner = Engine::ObjectPool::Pick<RunnerMeleeSequence>(source, {}, Engine::Quat(1, 0, 0, 0));
    // Without a runner the task ends at once and nothing is played.
    if (!runner)
        co_return;
    runner->Object().SetName(std::move(name));
    const Engine::Ref<RunnerMeleeSequence> held(runner);
    co_await runner->Value().Run(timeMode, speed, duration, std::move(animation), std::move(cancellable),
                                 std::move(args));
    // The runner may be destroyed during the wait, so the reference is asked again instead of
    // trusting the raw pointer. An exception from the wait skips this release.
    if (RunnerMeleeSequence* still = held.Get())
        Engine::ObjectPool::Release(still->Object());
}

} // namespace Melee
