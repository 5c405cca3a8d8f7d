#pragma once

namespace Content::Scripts::Inventory {

/// The inventory's table of skill names, which holds none: skills are named by their keys.
class SkillNames {};

} // namespace Content::Scripts::Inventory
