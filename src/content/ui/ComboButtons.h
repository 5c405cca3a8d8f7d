#pragma once

#include "content/ui/kit/Node.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Round buttons that scale to fill any square; each root carries its view.
Template ComboSlotViewTemplate();
Template ComboEmptySlotViewTemplate();

/// The square design of a combo button, which scales to fill the root, and its face: a button over the whole design
/// that keeps its colours while it cannot be pressed. Returns the face.
Kit::Node AddComboButtonFace(SceneObject& root, Sprite look);
/// Such a face as a dark, empty socket. Returns the face.
Kit::Node AddEmptyComboSocket(SceneObject& root);

} // namespace Vardello::Content
