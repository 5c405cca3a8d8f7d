#include "ui/hud/overlays/UnitHealthBarView.h"

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "economy/loot/LootExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/hud/overlays/EnemyLootPreviewItemView.h"

namespace Vardello {

namespace {

constexpr float TrailDelay = 0.25f;
/// How long the trail takes to catch up from rest, and when another hit finds it under way.
constexpr float CatchUpTime = 0.4f;
constexpr float RunningCatchUpTime = 0.65f;
constexpr float DetailsFadeTime = 0.2f;
constexpr double HpTolerance = 0.01;

} // namespace

void UnitHealthBarView::Bind(Unit& subject)
{
    unit = subject;
    subject.OnTakeDamage.Subscribe(binding, [this] { UpdateFill(); });
    subject.OnPrerolledLootChanged.Subscribe(binding, [this] { UpdateLootPreview(); });
    Snap();
    content->SetActive(subject.IsVisible());
    UpdateLootPreview();
    UpdateDefenseIcons();
}

void UnitHealthBarView::Unbind()
{
    binding.Reset();
    ReleaseViews(lootViews);
    if (defenseContainer)
        defenseContainer->Clear();
    unit = nullptr;
}

void UnitHealthBarView::Process(float deltaTime)
{
    // Most of the town's units are off the screen, so a hidden bar does no work and catches up when it returns.
    const bool hasBody = !unit->modelRoot || unit->modelRoot->IsActiveSelf();
    const bool isShown = unit->IsVisible() && hasBody && !unit->IsUntargetable();
    if (isShown != content->IsActiveSelf()) {
        content->SetActive(isShown);
        Snap();
    }
    if (!isShown)
        return;

    const double hp = unit->Hp();
    const double hpMax = unit->hpMax.Value();
    const bool reachedAnEnd = (cachedHp > 0 && hp <= 0) || (cachedHp < hpMax && hpMax <= hp);
    if (reachedAnEnd || std::abs(hp - cachedHp) > HpTolerance || std::abs(hpMax - cachedHpMax) > HpTolerance)
        UpdateFill();
    UpdateTrail(deltaTime);
    FadeDetails(deltaTime);
}

void UnitHealthBarView::Tick(const Camera& camera, const RectTransform& root)
{
    if (content->IsActiveSelf() && unit->healthBarPoint)
        Rt().SetAnchoredPosition(WorldToOverlay(camera, root, unit->healthBarPoint->Position()));
}

void UnitHealthBarView::GiveWay(LabelSpreader& board)
{
    if (!content->IsActiveSelf() || !Rt().Parent())
        return;
    // The bar with all that it shows: the details above it too, while they show. Where no place is free at all, as by
    // a crowded header, it waits unseen for that frame rather than lie under the HUD.
    CanvasGroup& shade = content->GetOrAdd<CanvasGroup>();
    shade.SetAlpha(1);
    shade.SetAlpha(TryPlaceDrawnOnBoard(Rt(), *content, board) ? 1 : 0);
}

float UnitHealthBarView::Share(double hp) const
{
    return cachedHpMax > 0 ? Clamp01(static_cast<float>(hp / cachedHpMax)) : 0;
}

void UnitHealthBarView::ReadHealth()
{
    cachedHp = unit->Hp();
    cachedHpMax = unit->hpMax.Value();
    healthFill->SetFillAmount(Share(cachedHp));
    if (healthText)
        healthText->SetText(FormatUtils::Format(cachedHp));
}

void UnitHealthBarView::Snap()
{
    ReadHealth();
    healthBackgroundFill->SetFillAmount(healthFill->FillAmount());
    if (healthHealFill)
        healthHealFill->Object().SetActive(false);
}

void UnitHealthBarView::UpdateFill()
{
    const float trail = healthBackgroundFill->FillAmount();
    const bool trailRests = Approximately(trail, healthFill->FillAmount());
    if (trailRests)
        remainingTimeToChange = TrailDelay;
    ReadHealth();
    speed = (trail - healthFill->FillAmount()) / (trailRests ? CatchUpTime : RunningCatchUpTime);
}

void UnitHealthBarView::UpdateTrail(float deltaTime)
{
    float least = healthFill->FillAmount();
    if (healthHealFill) {
        healthHealFill->Object().SetActive(unit->currentHealTotal.has_value());
        if (unit->currentHealTotal) {
            healthHealFill->SetFillAmount(Share(*unit->currentHealTotal));
            least = std::max(least, healthHealFill->FillAmount());
        }
    }

    remainingTimeToChange -= deltaTime;
    // A heal that is cut short leaves the trail above the health without a hit to give it a speed.
    const float trail = healthBackgroundFill->FillAmount();
    if (trail > least && speed <= 0)
        speed = (trail - least) / CatchUpTime;
    const float drop = remainingTimeToChange <= 0 ? std::max(speed, 0.f) * deltaTime : 0;
    healthBackgroundFill->SetFillAmount(std::max(trail - drop, least));
}

void UnitHealthBarView::UpdateLootPreview()
{
    ReleaseViews(lootViews);
    if (!lootPreviewContainer || !lootItemPrefab)
        return;
    for (const Loot::LootPtr& stack : Loot::LootExtensions::CollapseCopy(unit->PrerolledLoot())) {
        auto& item = SpawnView<EnemyLootPreviewItemView>(lootItemPrefab, *lootPreviewContainer);
        item.Bind(*stack);
        lootViews.emplace_back(item);
    }
    lootPreviewContainer->Object().SetActive(!lootViews.empty());
}

void UnitHealthBarView::FadeDetails(float deltaTime)
{
    if (!details)
        return;
    const PlayerController* player = Service<PlayerController>::Get();
    const bool isInTheWay = unit->AggroTarget() && player && player->LookTarget() != unit;
    details->SetAlpha(details->Alpha() + (isInTheWay ? -deltaTime : deltaTime) / DetailsFadeTime);
}

void UnitHealthBarView::UpdateDefenseIcons()
{
    if (!defenseContainer)
        return;
    const auto* enemy = dynamic_cast<const EnemyController*>(unit.Get());
    defenseContainer->Show(enemy ? enemy->defense : Units::EnemyDefense::Default());
    defenseContainer->Object().SetActive(!defenseContainer->IsEmpty());
}

} // namespace Vardello
