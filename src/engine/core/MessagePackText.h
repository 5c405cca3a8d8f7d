#pragma once

#include "engine/core/Json.h"
#include "engine/core/MessagePack.h"

/// MessagePack shown as JSON, for the developer tools.
namespace Engine::MessagePack {

/// The next value as JSON. A map's keys that are not strings show as their compact JSON; binaries and unknown
/// extensions as hexadecimal digits, and a timestamp in the years 1 to 9999 as its ISO 8601 text in UTC. Throws Error
/// for bad data, nesting beyond the reader's depth included.
Json ToJson(Reader& reader);
/// The first value of the bytes as JSON text, indented by so many spaces a level.
std::string Dump(std::span<const std::uint8_t> bytes, int indent = 0);

} // namespace Engine::MessagePack
