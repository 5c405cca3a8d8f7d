#pragma once

#include <string>
#include <string_view>

/// The small key/value store "preferences.json". A read of a missing key, or of another type, gives the fallback.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();
/// Writes the file if anything changed; a pause and a quit do too. A failure is logged.
void Save();

} // namespace Engine::Preferences
