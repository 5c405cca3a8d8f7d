#pragma once

// The three shapes that detect around a fixed point: a cone, a box and a ball, each with its configuration.
#include "legacy/melee/StrikerCone.h"
#include "legacy/melee/StrikerRectangleNonTarget.h"
#include "legacy/melee/StrikerSphereNonTarget.h"
