/*
 * Resolves a Source to a scene object at the moment of the call, and turns the engine's kinds of
 * value into readable text. The texts for sprites, sounds and objects say only what is there, or
 * "(none)", so they cannot be read back into a value.
 */
#include "engine/scripting/Choices.h"

#include <fmt/format.h>

namespace Engine::Scripting {

SceneObject* Resolve(Source source, const Args& args)
{
    switch (source) {
    case Source::Self:
        return args.Self();
    case Source::Target:
        return args.Target();
    case Source::Player:
        return Player();
    }
    return nullptr;
}

std::string ToText(Source source)
{
    // Indexed by the enumerator's number, so the order here must follow that of Source.
    constexpr const char* names[] = {"Self", "Target", "Player"};
    return names[static_cast<int>(source)];
}

std::string ToText(double value)
{
    // Gives the shortest text that reads back as the same double. The {:g} used for colours and
    // vectors keeps six significant digits instead, so 1234.5678 would become 1234.57.
    return fmt::format("{}", value);
}

std::string ToText(int value)
{
    return fmt::format("{}", value);
}

std::string ToText(bool value)
{
    return value ? "true" : "false";
}

std::string ToText(const std::string& value)
{
    return value;
}

std::string ToText(const Color& value)
{
    return fmt::format("({:g}, {:g}, {:g}, {:g})", value.r, value.g, value.b, value.a);
}

std::string ToText(const Sprite& value)
{
    return value ? "(sprite)" : "(none)";
}

std::string ToText(const AudioClipPtr& value)
{
    return value ? "(sound)" : "(none)";
}

std::string ToText(const SceneObject* value)
{
    return value ? value->Name() : "(none)";
}

std::string ToText(Vec3 value)
{
    return fmt::format("({:g}, {:g}, {:g})", value.x, value.y, value.z);
}

std::string ToText(const Location& value)
{
    if (!value.position && !value.rotation)
        return "(none)";
    // A position hides the rotation: a location with both shows only its coordinates.
    return value.position ? ToText(*value.position) : "(rotation)";
}

} // namespace Engine::Scripting
