/*
 * Reveals a label's text by raising its visible character limit one step at a time. StartTyping
 * resets all state, Tick weighs the time gathered against the current delay, and Skip shows the
 * rest; once the text is out, Tick does nothing until typing starts again.
 */
#include "foundation/text/TypewriterEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace Vardello::Utils {

TypewriterEffect::TypewriterEffect(Text& textComponent, TypewriterSettings settings)
    : textComponent(textComponent), settings(std::move(settings))
{
}

void TypewriterEffect::StartTyping(std::string_view text)
{
    textComponent->SetText(text);
    textComponent->SetMaxVisibleCharacters(0);
    totalChars = textComponent->CharacterCount();
    currentCharIndex = 0;
    elapsedTime = 0;
    currentDelay = OrdinaryDelay();
    isPlaying = true;
}

void TypewriterEffect::Tick(float deltaTime)
{
    if (!isPlaying)
        return;
    elapsedTime += deltaTime;
    if (elapsedTime < currentDelay)
        return;
    // Time beyond the delay is dropped: with a delay of 0.04, a step of 0.1 reveals one character
    // and the count starts again from 0.
    elapsedTime = 0;
    textComponent->SetMaxVisibleCharacters(++currentCharIndex);
    isPlaying = currentCharIndex < totalChars;
    if (isPlaying)
        currentDelay = DelayAfter(textComponent->CharacterAt(currentCharIndex - 1));
}

void TypewriterEffect::Skip()
{
    if (!isPlaying)
        return;
    textComponent->SetMaxVisibleCharacters(totalChars);
    isPlaying = false;
}

float TypewriterEffect::OrdinaryDelay() const
{
    return CosmeticRandom().Range(settings.minCharDelay, settings.maxCharDelay);
}

float TypewriterEffect::DelayAfter(char32_t character) const
{
    std::string encoded;
    AppendUtf8(encoded, character);
    return settings.specialChars.find(encoded) != std::string::npos ? settings.specialCharDelay : OrdinaryDelay();
}

} // namespace Vardello::Utils
