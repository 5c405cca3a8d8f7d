#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The greybox sandbox: the action simulator played on a level of primitive shapes, and its developer command.
void BuildPrototypeScene(SceneObject& root);

} // namespace Vardello::Content
