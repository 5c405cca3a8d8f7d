#pragma once

namespace Content::Scripts::Inventory {

/// Holds no names yet; kept so that the inventory's references to it resolve.
class SkillNames {};

} // namespace Content::Scripts::Inventory
