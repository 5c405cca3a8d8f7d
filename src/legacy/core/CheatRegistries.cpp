/*
 * Decides who receives cheat registrations. With both a console and an installed factory, the
 * factory makes the registries; otherwise one object that drops every registration takes their
 * place, so callers need not ask whether a console exists. The factory sits in a single global
 * slot that is read at each request, so it has to be set before the registries are made.
 */
#include "legacy/core/CheatRegistries.h"

#include "engine/core/Global.h"

namespace Content::Scripts::Cheats {

namespace {

struct Factory {
    CheatRegistriesFactory make;
};

/// What the registries are where the console is not enabled.
class IgnoringRegistry final : public ICheatButtonsRegistry, public ICheatGamePropertiesRegistry {
public:
    void RegisterAction(const Engine::Lifetime&, std::string, std::function<void()>) override {}
    void Register(const Engine::Lifetime&, const DataModels::BoolGamePropertyName&) override {}
    void Register(const Engine::Lifetime&, const DataModels::IntGamePropertyName&) override {}
    void Register(const Engine::Lifetime&, const DataModels::FloatGamePropertyName&) override {}
    void Register(const Engine::Lifetime&, std::string, std::function<bool()>, std::function<void(bool)>) override {}
    void Register(const Engine::Lifetime&, std::string, std::function<std::int32_t()>,
                  std::function<void(std::int32_t)>) override
    {
    }
    void Register(const Engine::Lifetime&, std::string, std::function<float()>, std::function<void(float)>) override {}
};

} // namespace

void SetCheatRegistriesFactory(CheatRegistriesFactory factory)
{
    Engine::Global<Factory>().make = std::move(factory);
}

CheatRegistries MakeCheatRegistries(const Engine::Lifetime& lifetime, Engine::Component* console)
{
    const auto& make = Engine::Global<Factory>().make;
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (console && make)
        return make(lifetime, *console);
    // One object implements both interfaces, so the two pointers share its ownership.
    auto ignoring = std::make_shared<IgnoringRegistry>();
    return {ignoring, ignoring};
}

} // namespace Content::Scripts::Cheats
