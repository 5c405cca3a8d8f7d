#pragma once

#include "engine/core/Strings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A name given in content, with its hash for cheap comparison; equal when the texts are.
class UniqueId {
public:
    UniqueId() = default;
    explicit UniqueId(std::string text) : text(std::move(text)), hash(StableHash(this->text)) {}

    /// The text, and its StableHash.
    const std::string& Key() const { return text; }
    std::int32_t Id() const { return hash; }
    /// False for the empty text.
    bool IsValid() const { return !text.empty(); }
    bool operator==(const UniqueId& other) const { return hash == other.hash && text == other.text; }

private:
    std::string text;
    std::int32_t hash = StableHash({});
};

} // namespace Engine
