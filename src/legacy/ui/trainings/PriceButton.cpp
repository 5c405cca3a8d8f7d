/*
 * Paints a priced button in two independent ways: whether it can be pressed sets the price text's
 * colour, and a separate state flag picks the face sprite. Changing one leaves the other as it
 * was.
 */
#include "legacy/ui/trainings/PriceButton.h"

#include "engine/core/Strings.h"

Engine::Button& PriceButton::Button()
{
    if (!button)
        button = Object().Get<Engine::Button>();
    return *button;
}

void PriceButton::SetInteractable(bool value)
{
    Button().SetInteractable(value);
    priceText->SetColor(value ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 0, 0, 1));
}

void PriceButton::SetState(bool value)
{
    isActive = value;
    Engine::Image* face = targetImage ? targetImage.Get() : Button().Object().Find<Engine::Image>();
    // With no image found, the flag still changes and only the face stays.
    if (face)
        face->SetSprite(value ? defaultSprite : disabledSprite);
}

void PriceButton::SetEnergyPrice(float amount)
{
    priceText->SetText(Engine::Compose("<sprite name=energy> {0}", {amount}));
}

void PriceButton::SetText(const std::string& text)
{
    priceText->SetText(text);
}
