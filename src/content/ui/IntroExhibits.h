#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello::Content {

/// Its root carries the IntroWindow.
Template IntroWindowTemplate();
/// The intro as a comic, and as a video in that window.
void AddIntroExhibits(SceneObject& scene, std::vector<Exhibit>& exhibits);

} // namespace Vardello::Content
