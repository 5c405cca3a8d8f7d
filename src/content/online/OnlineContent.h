#pragma once

namespace Vardello::Content {

/// Registers what the online services look for among the resources: the analytics activator with the build's key, and
/// the placeholders that stand in for ads.
void RegisterOnlineTemplates();

} // namespace Vardello::Content
