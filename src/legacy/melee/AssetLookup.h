#pragma once

#include "engine/animation/AnimationClip.h"

#include <functional>
#include <memory>

namespace Engine {
class AssetNode;
class Reaction;
} // namespace Engine

namespace Melee {

class Shield;
class Skill;

/// How stored skills, weapons and shields find what they name: clips, reactions, skills and shields, each looked up
/// by its node (a name). A lookup throws for a name it lacks; one that a reader does not need may be left empty.
struct AssetLookup {
    std::function<Engine::AnimationClipPtr(const Engine::AssetNode&)> clip;
    std::function<std::shared_ptr<Engine::Reaction>(const Engine::AssetNode&)> reaction;
    std::function<std::shared_ptr<Skill>(const Engine::AssetNode&)> skill;
    std::function<std::shared_ptr<Shield>(const Engine::AssetNode&)> shield;
};

} // namespace Melee
