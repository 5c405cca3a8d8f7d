#pragma once

#include "engine/character/UniqueId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scripting/Kinds.h"
#include "legacy/melee/StrikerShape.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Character;
}

namespace Melee {

class Skill;
class Trail;

/// A striker's state: off, idle, showing a telegraph, done showing it, or collecting hits.
enum class StrikerPhases { Disabled = 0, None = 1, Visualize = 2, StopVisualize = 3, Collect = 4 };

/// Finds what a blow of a weapon or a limb touches: during a strike the skill asks it once a frame, and it sweeps its
/// shape from its pose at the previous ask to the present one. It decides nothing about damage.
class Striker final : public Engine::Component {
public:
    /// A striker of a default sphere and trail, on its own transform.
    Striker();
    ~Striker() override;

    /// Which striker it is, as skills select them; the limb that its blows train; the layers it hits.
    Engine::UniqueId m_ID{"striker-id"};
    std::string m_Limb;
    Engine::LayerMask m_LayerMask = Engine::Layers::All;
    /// The object whose transform carries the shape; by default the striker's own.
    Engine::Scripting::PropertyGetGameObject m_Section;
    std::shared_ptr<TStrikerShape> m_Shape = std::make_shared<StrikerSphere>();
    std::shared_ptr<Melee::Trail> m_Trail;

    /// What a disabled striker hands out; not to be changed.
    static const std::vector<StrikeOutput>& EMPTY();

    /// Its id's hash and text, and its phase.
    std::int32_t Id() const { return m_ID.Id(); }
    const std::string& Key() const { return m_ID.Key(); }
    StrikerPhases Phase() const { return phase; }

    /// Only while idle: hands the configuration to the shape, which refuses one of the wrong kind with an
    /// invalid_argument that names this striker.
    void Configure(const TStrikerShapeConfig& config);
    /// Only while idle: shows the shape's telegraph for so many seconds.
    void StartVisualize(float visualizeTime);
    void StopVisualize();
    void ManuallyStop();
    void ShowStrikerDebug(bool show) { m_Shape->ShowDebugView = show; }

    /// A strike begins: the sweep and the trail start from here.
    void OnBegin(Engine::Character& character, std::shared_ptr<const Skill> skill);
    /// One step: the objects touched since the last.
    std::vector<StrikeOutput> OnUpdate(int predictions);
    void OnStop();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Engine::SceneObject* Section() const { return m_Section.Get(m_Args); }

    Engine::Scripting::Args m_Args;
    StrikerPhases phase = StrikerPhases::Disabled;
};

/// Lets an object that is no living character take hits while it is active and enabled.
class CanHit final : public Engine::Component {
public:
    /// Whether it takes hits now, from any attacker.
    bool AllowHits(const Engine::Character* /*attacker*/) const { return IsActiveAndEnabled(); }
};

} // namespace Melee
