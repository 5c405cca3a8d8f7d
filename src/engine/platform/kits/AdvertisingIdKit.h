#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// The id by which advertisers know the device.
class IAdvertisingIdKit {
public:
    /// May block and may throw, and is safe on any thread. Gives nothing when the user has no id.
    using Lookup = std::function<std::optional<std::string>()>;

    virtual ~IAdvertisingIdKit() = default;

    /// On the main thread: gathers what one lookup needs. Empty when the platform has nobody to ask; may throw.
    virtual Lookup PrepareLookup() = 0;
};

/// Gives an id of its own making.
class LocalAdvertisingIdKit final : public IAdvertisingIdKit {
public:
    Lookup PrepareLookup() override;
};

} // namespace Engine
