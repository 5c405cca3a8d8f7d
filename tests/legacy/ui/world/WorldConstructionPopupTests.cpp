/*
 * Walks a player between three buildings and checks the popups that stand over them: of which kind
 * they are, when they show, and what their buttons do to energy, coins, health and level. A
 * building's trigger tells whether the player is there; the window keeps a record per building
 * and, for a building of a known kind, a view that fits it. Buttons are tapped through the canvas,
 * and the outcome is then read from the models and the player. The fixture adds the buildings in a
 * fixed order that the tests use as indices.
 */
#include "content/legacy/ui/LegacyConstructionsLayout.h"
#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/MainCanvas.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/constructions/ConstructionWindow.h"
#include "legacy/ui/world/WorldConstructionPopupWindow.h"
#include "legacy/ui/world/WorldLabelStage.h"
#include "legacy/units/IPlayer.h"

namespace Content::Scripts::UI::New::Constructions {
namespace {

using namespace Engine;
using World::Constructions::WorldUIConstructionBedView;
using World::Constructions::WorldUIConstructionDoctorView;
using World::Constructions::WorldUIConstructionHomeView;

/// The player's health, which a rest fills, over his character.
class RestingPlayer final : public Units::IPlayer {
public:
    explicit RestingPlayer(Engine::Character& character) : character(character) {}
    Engine::Character& Character() override { return *character; }
    void Revive() override {}
    double MaxHealth() const override { return 100; }
    double Health() const override { return health; }
    void SetHealth(double value) override { health = value; }

    Ref<Engine::Character> character;
    // Starts hurt, at 40 of 100, so a rest has something to fill. Tests also write it directly to
    // set up a case.
    double health = 40;
};

/// The test configuration's bed, doctor and gym side by side, their popups, the construction window, and the player,
/// who stands away from them until a test walks him to one.
class WorldConstructionPopupTest : public DataModels::Testing::LegacyModelsTest {
protected:
    static constexpr float Spacing = 6;

    WorldConstructionPopupTest()
    {
        // The models and the player service are in place before the scene is activated, and the
        // three buildings are added while it is still inactive, so they have their key and trigger
        // when they wake.
        StartRoot();
        Utils::Service<Units::IPlayer>::Set(player);
        camera = scene.AddChild("Camera", {0, 3, -14}).Add<Camera>();
        popups.Object().Add<Helpers::New::MainCanvas>();
        controller.windows = {popups, window};
        // The order fixes the indices the tests use: 0 is the bed, 1 the doctor, 2 the gym.
        for (const char* key : {"bed", "doctor", "gym"})
            AddBuilding(key);
        scene.SetActive(true);
        Step();
    }

    void AddBuilding(std::string key)
    {
        // The cast comes before the subtraction: on an empty list the result is -1, where an
        // unsigned size would wrap round. The first three buildings thus stand at x = -6, 0 and 6,
        // and a fourth at 12.
        SceneObject& object = scene.AddChild(key, {Spacing * (static_cast<float>(buildings.size()) - 1), 0, 0});
        auto& building = object.Add<Building>();
        building.constructionKey = std::move(key);
        auto& area = object.Add<BoxCollider>(Vec3(4, 2, 4));
        // A trigger notices the player without blocking him, so he can stand inside the box.
        area.isTrigger = true;
        building.trigger = &area;
        // Appended last, since the size of this list placed the object above.
        buildings.emplace_back(&building);
    }
    /// Walks the player to the building, and the camera after him.
    void WalkTo(std::size_t building)
    {
        const Vec3 door = buildings.at(building)->Object().Position();
        // The player is put on the building's point in one move; the frames that follow let the
        // trigger notice him and the popup appear. The camera takes over the x alone and keeps its
        // height and distance, so the buildings are seen from the same angle.
        walker.SetPosition(door);
        camera->Object().SetPosition({door.x, 3, -14});
        RunFor(0.3f);
    }
    void WalkAway()
    {
        // The same point the player starts from, 30 units off the row of buildings in z.
        walker.SetPosition({0, 0, 30});
        RunFor(0.3f);
    }
    // Throws when the view at the index is of another kind, as at() does when there is none, so
    // EXPECT_NO_THROW around a call checks both the popup's presence and its kind.
    template <class View>
    View& ViewAt(std::size_t index) const
    {
        auto* view = dynamic_cast<View*>(static_cast<WorldUIConstructionBaseView*>(popups.Views().at(index)));
        if (!view)
            throw std::logic_error("another kind of popup");
        return *view;
    }
    void Shoot(const std::string& name)
    {
        for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
            // The last size stays set after the loop, so the rest of a test runs at 1080 x 2400.
            Screen::SetSize(size);
            RunFor(0.1f);
            Screenshot(name + (size.x == 540 ? "_540" : "_1080"));
        }
    }
    DataModels::EnergyModel& Energy() const { return Model<DataModels::EnergyModel>(); }
    DataModels::CurrencyModel& Coins() const { return Model<DataModels::CurrenciesModel>().Coin(); }
    DataModels::ConstructionModel& ModelOf(const std::string& key) const
    {
        return Model<DataModels::ConstructionsModel>().Get(key);
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    WorldConstructionPopupWindow& popups = Vardello::Content::Legacy::AddLegacyConstructionPopupWindow(scene);
    ConstructionWindow& window = Vardello::Content::Legacy::AddLegacyConstructionWindow(scene);
    // Declaration order matters here: this initialiser adds a child to the scene, and the player
    // below takes the walker's character, so neither may move above what it uses.
    SceneObject& walker = [this]() -> SceneObject& {
        SceneObject& object = scene.AddChild("Player", {0, 0, 30});
        object.Add<CapsuleCollider>();
        object.Add<Engine::Character>().SetPlayer(true);
        return object;
    }();
    std::shared_ptr<RestingPlayer> player = std::make_shared<RestingPlayer>(walker.Get<Engine::Character>());
    std::vector<Ref<Building>> buildings;
    Ref<Camera> camera;
};

TEST_F(WorldConstructionPopupTest, EveryBuildingKeepsOnePopupOfItsKindShownOnlyWhileThePlayerStandsAtIt)
{
    ASSERT_EQ(popups.Views().size(), 3u);
    EXPECT_NO_THROW(ViewAt<WorldUIConstructionBedView>(0));
    EXPECT_NO_THROW(ViewAt<WorldUIConstructionDoctorView>(1));
    EXPECT_NO_THROW(ViewAt<WorldUIConstructionHomeView>(2));
    popups.CreateView(*buildings[0]);
    EXPECT_EQ(popups.ElementsData().size(), 3u) << "a building is kept once";

    for (std::size_t at = 0; at < 3; ++at) {
        WalkTo(at);
        // The popups of the other two buildings are checked as well, so one left active after the
        // player has moved on is caught.
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_EQ(popups.Views()[index]->content->Object().IsActiveSelf(), index == at) << at << " " << index;
        // Each popup stands on its building's point, lifted by its offset.
        const WorldUIConstructionBaseView& view = *popups.Views()[at];
        // The offset is added to the world point before the projection, not to the canvas position
        // after it.
        const Vec2 expected = Testing::OnCanvas(*Camera::Main(), popups.Object().Get<RectTransform>().Size(),
                                                buildings[at]->Object().Position() + view.Offset());
        EXPECT_NEAR(Length(view.Rt().AnchoredPosition() - expected), 0, 0.01f);
    }

    // Closed, the window gives its views back and keeps its records; opened, it shows them again.
    popups.Close();
    EXPECT_TRUE(popups.Views().empty());
    EXPECT_EQ(popups.ElementsData().size(), 3u);
    popups.Open();
    EXPECT_EQ(popups.Views().size(), 3u);

    // Without the doctor the gym moves from index 2 to index 1, where a doctor popup stood. A view
    // kept by index alone would be of the wrong kind there.
    buildings[1]->Object().DestroyNow();
    Step();
    ASSERT_EQ(popups.ElementsData().size(), 2u);
    EXPECT_EQ(popups.ElementsData()[1]->Construction.Value()->Key(), "gym");
    EXPECT_NO_THROW(ViewAt<WorldUIConstructionHomeView>(1)) << "the home's record gets a home popup in its new place";
}

TEST_F(WorldConstructionPopupTest, ABuildingOfNoKindIsAnErrorThatLeavesTheOthersTheirPopups)
{
    ExpectError("Invalid construction type: None");
    // The shed joins a scene that is already running. Its record is kept, which makes four, but it
    // gets no view; as it comes last, the gym's popup stays at index 2.
    AddBuilding("shed");
    Step(2);
    EXPECT_EQ(popups.ElementsData().size(), 4u);
    ASSERT_EQ(popups.Views().size(), 3u);
    EXPECT_NO_THROW(ViewAt<WorldUIConstructionHomeView>(2));
}

TEST_F(WorldConstructionPopupTest, TheBedRestsForEnergyOnlyWhileThePlayerIsHurtAndTheEnergyCoversIt)
{
    // Set before the price is read, since the price depends on the level: 52 here, 50 at level 2
    // below.
    ModelOf("bed").Data().Level->SetValue(0);
    WalkTo(0);
    const auto& bed = ViewAt<WorldUIConstructionBedView>(0);
    EXPECT_EQ(ui.TextOf("LegacyBedPopup/Content/Header"), "Bed");
    EXPECT_EQ(bed.sleepPrice->GetText(), "52");
    EXPECT_EQ(bed.desc->GetText(), "Sleep on the Soft Mattress for 52 energy and wake up with full health.");

    struct Case {
        float energy;
        double health;
        bool canClick;
    };
    // The cases sit on the limits: 51 energy is one short of the price of 52, health 100 leaves
    // nothing to fill, and health 99 with exactly 52 energy is enough.
    for (const Case& c : {Case{51, 40, false}, Case{52, 100, false}, Case{52, 99, true}}) {
        Energy().Data().Amount->SetValue(c.energy);
        player->health = c.health;
        Step();
        EXPECT_EQ(bed.sleepBtn->IsInteractable(), c.canClick) << c.energy << " energy, " << c.health << " health";
    }
    Energy().Data().Amount->SetValue(60);
    player->health = 40;
    Step();
    Shoot("legacy_bed_popup");
    ui.Tap("LegacyBedPopup/Content/Sleep");
    Step();
    // 60 - 52 = 8: the rest takes its price once and fills the health to the maximum.
    EXPECT_EQ(Energy().Amount(), 8);
    EXPECT_EQ(player->health, 100);
    EXPECT_FALSE(bed.sleepBtn->IsInteractable()) << "whole again";

    ModelOf("bed").Data().Level->SetValue(2);
    Step();
    EXPECT_EQ(bed.sleepPrice->GetText(), "50") << "the price follows the level";
}

TEST_F(WorldConstructionPopupTest, TheDoctorTradesCoinsForEnergyAndRisesWithinItsPriceByTouch)
{
    ModelOf("doctor").Data().Level->SetValue(0);
    WalkTo(1);
    auto& doctor = ViewAt<WorldUIConstructionDoctorView>(1);
    EXPECT_EQ(doctor.header->GetText(), "Doctor");
    EXPECT_EQ(doctor.levelText->GetText(), "0 / 10 Level");
    EXPECT_EQ(doctor.upgradePrice->GetText(), "9<sprite name=coin>");
    EXPECT_EQ(doctor.exchangeInfo->GetText(), "32<sprite name=coin>  => <sprite name=energy>20");
    EXPECT_EQ(doctor.exchangePrice->GetText(), "32<sprite name=coin>");
    EXPECT_EQ(doctor.upgradeDesc->GetText(),
              "A bigger dose: <sprite name=energy>20 for 32<sprite name=coin> now, <sprite name=energy>21 for "
              "33<sprite name=coin> next.");
    Shoot("legacy_doctor_popup");

    ui.Tap("LegacyDoctorPopup/Content/Exchange");
    Step();
    // Coins go from 100 to 68 for the price of 32, and the dose of 20 enters an empty bar.
    EXPECT_EQ(Coins().Amount(), 68);
    EXPECT_EQ(Energy().Amount(), 20);

    // A full energy bar is not paid for: the button refuses, and a tap on it says why.
    Energy().Data().Amount->SetValue(Energy().Capacity());
    Step();
    EXPECT_FALSE(doctor.exchangeBtn->IsInteractable());
    EXPECT_FALSE(ui.IsVisible("LegacyDoctorPopup/Content/Exchange/Refusal"));
    ui.Tap("LegacyDoctorPopup/Content/Exchange");
    Step();
    EXPECT_EQ(Coins().Amount(), 68);
    ASSERT_TRUE(ui.IsVisible("LegacyDoctorPopup/Content/Exchange/Refusal"));
    EXPECT_EQ(ui.TextOf("LegacyDoctorPopup/Content/Exchange/Refusal"), "Your energy is full");
    Shoot("legacy_doctor_refused");
    RunFor(2);
    EXPECT_FALSE(ui.IsVisible("LegacyDoctorPopup/Content/Exchange/Refusal")) << "the note is gone in a moment";
    // Called directly, past the disabled button: the exchange itself refuses at full energy, so no
    // coins leave and the reason is logged.
    doctor.Exchange();
    EXPECT_EQ(Coins().Amount(), 68);
    EXPECT_TRUE(WasLogged("[Plug] Max energy reached."));

    ui.Tap("LegacyDoctorPopup/Content/Upgrade");
    Step();
    EXPECT_EQ(ModelOf("doctor").Level(), 1);
    // 68 - 9 = 59. The new level also raises the exchange price from 32 to 33.
    EXPECT_EQ(Coins().Amount(), 59);
    EXPECT_EQ(doctor.exchangePrice->GetText(), "33<sprite name=coin>");

    // With the coins for the upgrade but not for the exchange, only the upgrade can be touched.
    Energy().Data().Amount->SetValue(0);
    // 59 - 30 = 29 coins: short of the 33 for an exchange, yet enough for the upgrade. The energy
    // was emptied first, so a full bar cannot be the reason for the refusal.
    Coins().SubtractCurrency(30, false);
    Step();
    EXPECT_TRUE(doctor.upgradeBtn->IsInteractable());
    EXPECT_FALSE(doctor.exchangeBtn->IsInteractable());
    ui.Tap("LegacyDoctorPopup/Content/Exchange");
    EXPECT_EQ(ui.TextOf("LegacyDoctorPopup/Content/Exchange/Refusal"), "Not enough coins");

    // At its last level the doctor no longer rises, yet still trades.
    Coins().AddCurrency(80, false);
    // The coins now stand at 29 + 80 = 109. At level 10 of 10 the exchange costs 42, which leaves
    // 67, and gives 30 energy.
    ModelOf("doctor").Data().Level->SetValue(10);
    Energy().Data().Amount->SetValue(0);
    Step();
    EXPECT_FALSE(doctor.upgradeBtn->IsInteractable());
    ui.Tap("LegacyDoctorPopup/Content/Exchange");
    Step();
    EXPECT_EQ(Coins().Amount(), 67);
    EXPECT_EQ(Energy().Amount(), 30);
}

TEST_F(WorldConstructionPopupTest, TheHomePopupOpensTheBuildingsWindowByTouch)
{
    // Set on the gym's model alone, so the 3 / 10 read from the window below shows that it opened
    // for this building.
    ModelOf("gym").Data().Level->SetValue(3);
    WalkTo(2);
    EXPECT_EQ(ui.TextOf("LegacyHomePopup/Content/Open/Label"), "Gym");
    Shoot("legacy_home_popup");
    ui.Tap("LegacyHomePopup/Content/Open");
    RunFor(0.3f);
    ASSERT_NE(window.Construction(), nullptr);
    EXPECT_EQ(window.Construction()->Key(), "gym");
    EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/Building/Level"), "3 / 10 Level");
    EXPECT_EQ(window.Views().size(), 3u);
    ui.Tap("LegacyConstructionWindow/Close");
    RunFor(0.3f);
    EXPECT_FALSE(ui.IsVisible("LegacyConstructionWindow/Building"));
    EXPECT_TRUE(ui.IsVisible("LegacyHomePopup/Content/Open")) << "the popup stays while the player is there";
    // Closing the window did not move the player; his leaving the trigger is what takes the popup
    // away.
    WalkAway();
    EXPECT_FALSE(ui.IsVisible("LegacyHomePopup/Content/Open"));
}

} // namespace
} // namespace Content::Scripts::UI::New::Constructions
