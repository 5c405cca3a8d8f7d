#pragma once

#include "legacy/core/Model.h"

#include <cstdint>

namespace Content::Scripts::DataModels {

/// Applies the application settings once at start-up: the frame rate and the language.
class GameControllerModel final : public Model {
public:
    /// The frame rate that the older game asks for.
    static constexpr std::int32_t TARGET_FRAME_RATE = 60;

    /// The model of the lifetime.
    explicit GameControllerModel(Engine::Lifetime lifetime) : Model(std::move(lifetime)) {}

    /// Sets the target frame rate and selects the first available locale; with none, the locale is kept.
    void OnInitialize() override;
    void RegisterService() override { StoreIn<GameControllerModel>(); }
};

} // namespace Content::Scripts::DataModels
