#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "legacy/models/quests/QuestServices.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Content::Scripts::DataModels {
class QuestStepModel;
}

namespace Content::Scripts::Signs {

/// The arrow beside the player that points toward one active quest step's target.
class QuestStepPointer final : public Engine::Component {
public:
    std::shared_ptr<DataModels::QuestStepModel> StepModel;
};

} // namespace Content::Scripts::Signs

namespace Content::Scripts::Systems {

/// Keeps, for every active quest step, an arrow next to the player that points toward the step's target while the
/// target is out of view. Between quests, when no step is active, one more arrow points the same way toward the
/// nearest NPC who has something to say, so that the giver of the next quest is found wherever he stands. Stores
/// itself in its slot, and in the quests' slot of IQuestPointers, when created.
class QuestActiveStepPointerSystem final : public Engine::Component, public IQuestPointers {
public:
    /// The arrow's template, whose root carries a QuestStepPointer.
    Engine::Template pointerTemplate;
    /// The half-size of a target's box for the test of whether it is in view.
    Engine::Vec3 targetLocatorBoundsSize{1, 0, 1};
    float distanceFromPlayer = 1;
    /// The arrow's height above the player's position.
    float yOffsetModificator = 0.4f;

    static constexpr int PoolSize = 5;

    /// Makes the step's arrow under the player; nothing when it has one or no step has the guid.
    void CreatePointerImmediately(const std::string& stepGuid);
    /// Takes the guids that wait for an arrow, once the steps and the player are there.
    void ProcessPointerCreationQueue();
    /// Forgets the step's arrow and gives it back to the pool; nothing when it has none.
    void RemovePointer(const std::string& stepGuid) override;
    /// The step's arrow, or null.
    Signs::QuestStepPointer* Pointer(const std::string& stepGuid) const;
    /// The arrow toward the next giver, or null while there is none.
    Signs::QuestStepPointer* GiverPointer() const { return giverPointer.Get(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    /// Whether the world point shows on the main camera's screen; true without a camera, where the bounds alone tell.
    static bool ShowsOnScreen(Engine::Vec3 point);
    /// Shows the arrow toward its target, or hides it while the target is missing or in view.
    void Place(Signs::QuestStepPointer& pointer, const Engine::SceneObject& player) const;
    void PlaceToward(Signs::QuestStepPointer& pointer, const Engine::SceneObject& player,
                     std::optional<Engine::Vec3> target) const;
    /// Points toward the nearest NPC who can talk while no step has an arrow; without one, gives the arrow back.
    void PointToGiver(Engine::SceneObject& player);

    /// Ordered by guid, so that nothing depends on hashing.
    std::map<std::string, Engine::Ref<Signs::QuestStepPointer>> pointers;
    Engine::Ref<Signs::QuestStepPointer> giverPointer;
};

} // namespace Content::Scripts::Systems
