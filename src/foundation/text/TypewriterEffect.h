#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace Engine {
class Text;
}

namespace Vardello::Utils {

/// The pace of a typewriter, in seconds.
struct TypewriterSettings {
    float minCharDelay = 0.03f;
    float maxCharDelay = 0.05f;
    /// The pause after one of the special characters.
    float specialCharDelay = 0.3f;
    std::string specialChars = ".!?,;:";
    /// Which frame time the owner passes to Tick.
    bool useUnscaledTime = false;

    static TypewriterSettings Default() { return {}; }
};

/// Reveals a label's text character by character, as its owner ticks it.
class TypewriterEffect {
public:
    TypewriterEffect(Text& textComponent, TypewriterSettings settings);

    void StartTyping(std::string_view text);
    /// Reveals at most one character.
    void Tick(float deltaTime);
    /// Shows the rest at once.
    void Skip();
    bool IsPlaying() const { return isPlaying; }

private:
    float OrdinaryDelay() const;
    float DelayAfter(char32_t character) const;

    Ref<Text> textComponent;
    TypewriterSettings settings;
    int currentCharIndex = 0;
    int totalChars = 0;
    float currentDelay = 0;
    float elapsedTime = 0;
    bool isPlaying = false;
};

} // namespace Vardello::Utils

namespace Vardello {
using Utils::TypewriterEffect;
using Utils::TypewriterSettings;
} // namespace Vardello
