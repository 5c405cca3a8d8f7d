#pragma once

namespace Vardello {

/// The outline of an area on the ground; a Sphere is a full disc.
enum class SplashShape { Sphere, Sector, Rectangle };

} // namespace Vardello
