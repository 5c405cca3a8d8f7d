#pragma once

#include "engine/reactive/Lifetime.h"

#include <exception>
#include <functional>
#include <string>

namespace Engine {

using ReactionErrorHandler = std::function<void(const std::exception&)>;

/// Runs the action now, and again whenever a reactive value that it last read changes, until the lifetime ends. It may
/// start and end other reactions. Its error goes to the handler, or without one to the log, and it goes on watching.
void React(const Lifetime& lifetime, std::function<void()> action, ReactionErrorHandler onError = {},
           std::string debugName = {});

} // namespace Engine
