#pragma once

// All that a layout needs: the theme, the builder, and the engine's components that its fields are wired to.
#include "content/ui/kit/Flourishes.h"
#include "content/ui/kit/Frames.h"
#include "content/ui/kit/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
