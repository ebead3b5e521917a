/*
 * Stores two values before ConfigParams starts: forcePower still comes out as 3.5, torquePower
 * takes the stored 7, and entering the background writes 3.5 over the stored 99.
 */
#include "ball/config_params.h"

#include "app/user_prefs.h"
#include "support/frames.h"

namespace velk {
namespace {

TEST(Tuning, StoredValuesCannotChangeHowTheBallHandlesAndAreSavedInTheBackground) {
    UserPrefs::setFloat("forcePower", 99);
    UserPrefs::setFloat("torquePower", 7);
    SceneObject::Create("MainManager").Add<ConfigParams>();
    RunFrames(1);
    EXPECT_EQ(ConfigParams::forcePower, 3.5f);
    EXPECT_EQ(ConfigParams::torquePower, 7);

    Scene::EnterBackground();
    EXPECT_EQ(UserPrefs::getFloat("forcePower", 0), 3.5f);
}

} // namespace
} // namespace velk
