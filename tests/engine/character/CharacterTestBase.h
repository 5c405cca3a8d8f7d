#pragma once

#include "engine/character/Character.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {

/// A 40 m yard of ground with a navigation mesh.
inline void MakeYard()
{
    Engine::SceneObject& level = Engine::SceneObject::Create("Level");
    level.AddChild("Ground", {0, -0.5f, 0}).Add<Engine::BoxCollider>(Engine::Vec3(40, 1, 40)).isStatic = true;
    level.Add<Engine::NavMeshSurface>();
}

/// An inactive fighter with an agent, a collider, a hand and a character, for the caller to finish and activate.
inline Engine::Character& MakeInactiveCharacter(Engine::Vec3 position, std::string name)
{
    Engine::SceneObject& object = Engine::SceneObject::CreateInactive(std::move(name));
    object.SetPosition(position);
    object.Add<Engine::NavAgent>();
    object.Add<Engine::CapsuleCollider>();
    object.AddChild("Hand", {0.4f, 1, 0});
    return object.Add<Engine::Character>();
}

/// A 40 m yard with a navigation mesh, and characters standing on it.
class CharacterTest : public EngineTest {
protected:
    CharacterTest() { MakeYard(); }

    static Engine::Character& MakeCharacter(Engine::Vec3 position, std::string name = "Fighter")
    {
        Engine::Character& character = MakeInactiveCharacter(position, std::move(name));
        character.Object().SetActive(true);
        return character;
    }
};

} // namespace Testing
