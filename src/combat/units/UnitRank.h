/*
 * Grades unit kinds; a UnitDefinition is Common unless told otherwise.
 */
#pragma once

namespace Vardello::Units {

enum class UnitRank { Common, Elite, Boss };

} // namespace Vardello::Units
