/*
 * Checks that the header's coin balance and energy bar follow their models. The fixture fills the
 * window's holder and its two view templates while the scene is inactive, and the window shows its
 * views after the first step without a call to Open. The tests change a model and read the views
 * at once, with no step between, so the views have to react within the change itself.
 */
#include "engine/ui/Canvas.h"
#include "legacy/core/MathExtension.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/header/HeaderWindow.h"

namespace Content::Scripts::UI::New::Header {
namespace {

using namespace Engine;

class HeaderTest : public DataModels::Testing::LegacyModelsTest {
protected:
    HeaderTest()
    {
        StartRoot();
        canvas.Add<RectTransform>();
        window.holder = canvas.Get<RectTransform>();
        window.headerCurrencyViewTemplate = Template("Coins", [](SceneObject& root) {
            root.Add<RectTransform>();
            HeaderCurrencyView& view = root.Add<HeaderCurrencyView>();
            view.icon = root.AddChild("Icon").Add<Image>();
            view.amount = root.AddChild("Amount").Add<Text>();
        });
        window.headerEnergyViewTemplate = Template("Energy", [](SceneObject& root) {
            root.Add<RectTransform>();
            HeaderEnergyView& view = root.Add<HeaderEnergyView>();
            view.amount = root.AddChild("Amount").Add<Text>();
            view.remaining = root.AddChild("Refill").Add<Slider>();
            view.remainingSeconds = root.AddChild("Countdown").Add<Text>();
        });
        controller.windows = {window};
        scene.SetActive(true);
        Step();
    }

    DataModels::EnergyModel& Energy() const { return Model<DataModels::EnergyModel>(); }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    SceneObject& canvas = scene.AddChild("Canvas");
    HeaderWindow& window = canvas.AddChild("Header").Add<HeaderWindow>();
};

TEST_F(HeaderTest, CoinBalanceFollowsTheWalletAndTheViewsAreBoundAfreshOnReopening)
{
    HeaderCurrencyView& coins = *window.CoinView();
    EXPECT_EQ(coins.amount->GetText(), "100");
    // 100 + 2400 = 2500, which the header writes short as 2.5K.
    Model<DataModels::CurrenciesModel>().Coin().AddCurrency(2400, false);
    EXPECT_EQ(coins.amount->GetText(), "2.5K");

    window.Close();
    EXPECT_FALSE(window.CoinView() || window.EnergyView());
    Model<DataModels::CurrenciesModel>().Coin().AddCurrency(500, false);
    // The old view can still be read after closing but is no longer bound, so it keeps 2.5K while
    // the wallet goes to 3000.
    EXPECT_EQ(coins.amount->GetText(), "2.5K");
    window.Open();
    // Fetched through the window again, since closing cleared its view pointers and reopening
    // binds a view to the balance of 3000.
    EXPECT_EQ(window.CoinView()->amount->GetText(), "3K");
}

TEST_F(HeaderTest, RefillBarShowsOnlyBelowTheLimitWithTheShareOfThePointAlreadyRefilled)
{
    HeaderEnergyView& energy = *window.EnergyView();
    // Gains a whole capacity, which is enough to reach the limit even from zero.
    Energy().Gain(Energy().Capacity());
    ASSERT_TRUE(Energy().IsLimitReached());
    EXPECT_FALSE(energy.remaining->Object().IsActiveSelf());
    EXPECT_FALSE(energy.remainingSeconds->Object().IsActiveSelf());
    EXPECT_EQ(energy.remaining->Value(), 1);

    Energy().Spend(1);
    EXPECT_TRUE(energy.remaining->Object().IsActiveSelf());
    EXPECT_TRUE(energy.remainingSeconds->Object().IsActiveSelf());
    // The bar fills as the wait shrinks: with a quarter of the regeneration time left it stands at
    // 0.75. No step runs between the spending and the reading, so the test and the bar work from
    // the same remaining time.
    const float expected = 1 - Energy().RemainingTimeToCollect() / Energy().RegenRateSeconds();
    EXPECT_FLOAT_EQ(energy.remaining->Value(), expected);
    EXPECT_EQ(energy.amount->GetText(), Extensions::MathExtension::Format(Energy().Amount()));
    EXPECT_FALSE(energy.remainingSeconds->GetText().empty());
}

} // namespace
} // namespace Content::Scripts::UI::New::Header
