#pragma once

// What nearly every file of the game needs of the engine, and the service slots.
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/services/Service.h"

/// The game speaks the engine's vocabulary without qualifying it.
namespace Vardello {
using namespace Engine;
}
