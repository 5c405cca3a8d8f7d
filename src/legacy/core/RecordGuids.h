#pragma once

#include <string>

namespace Content::Scripts::DataModels {

class GameData;

/// A new key for a gained record (a combo, an item, a quest step). It comes from the engine's id stream, so that one
/// seed and one input give one file, and it is never a key that a record of the data already holds: a kept folder
/// holds the ids that the same seed drew in its last run.
std::string NewRecordGuid(const GameData* data);
/// The same, against the game data of the running root, if there is one.
std::string NewRecordGuid();

} // namespace Content::Scripts::DataModels
