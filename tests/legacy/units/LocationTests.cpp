/*
 * Checks that a location switches the model named by its key on while it exists and off when it is
 * destroyed, and that an unknown key is reported as an error and leaves it without a model.
 */
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/simple/MinimapModels.h"
#include "legacy/units/world/Location.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using LocationTest = LegacyModelsTest;

TEST_F(LocationTest, ALocationMarksItsModelActiveExactlyWhileItExists)
{
    StartRoot();
    auto& street = Model<LocationsModel>().Get("street");
    const auto make = [] {
        auto& object = Engine::SceneObject::CreateInactive("Street");
        // The key is filled in while the object is inactive, so it is there before the component
        // starts.
        object.Add<Locations::Location>().locationKey = "street";
        object.SetActive(true);
        return &object;
    };

    Engine::SceneObject* object = make();
    Step();
    EXPECT_TRUE(street.IsActive);
    EXPECT_EQ(Model<LocationsModel>().ActiveLocation()->Key(), "street");
    // No step follows, so the flag must fall during the destruction itself, whereas switching it
    // on is given a frame.
    object->DestroyNow();
    EXPECT_FALSE(street.IsActive);
    make();
    Step();
    EXPECT_TRUE(street.IsActive);
}

TEST_F(LocationTest, AKeyWithoutAModelIsAnErrorAndLeavesTheLocationWithoutOne)
{
    StartRoot();
    auto& object = Engine::SceneObject::CreateInactive("Nowhere");
    auto& location = object.Add<Locations::Location>();
    location.locationKey = "nowhere";
    object.SetActive(true);
    ExpectError("nowhere");
    Step();
    EXPECT_EQ(location.Model(), nullptr);
    object.DestroyNow();
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
