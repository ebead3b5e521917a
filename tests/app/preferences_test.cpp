/*
 * Checks how preferences are stored as ints and strings, which flags Init sets, and how remote
 * variables follow their file and fall back on defaults.
 */
#include "app/remote_variables.h"
#include "app/user_prefs.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/online_test.h"

namespace velk {
namespace {

using RemoteVariablesFile = OnlineTest;

TEST(UserPrefs, BooleansAreIntsAndDatesAreWholeSecondsInOneFixedForm) {
    UserPrefs::setInt("flag", 7);
    EXPECT_TRUE(UserPrefs::getBool("flag", false));
    UserPrefs::setBool("flag", true);
    EXPECT_EQ(UserPrefs::getInt("flag", 0), 1);

    const DateTime date(2031, 4, 9, 17, 5, 3);
    // The 900 milliseconds must be cut off, not rounded up to the next second.
    UserPrefs::setDate("date", date + TimeSpan::FromMilliseconds(900));
    EXPECT_EQ(UserPrefs::getString("date", ""), "2031-04-09T17:05:03");
    EXPECT_EQ(UserPrefs::getDate("date", {}), date);
    // "flag" holds an int and no date, so the fallback comes back.
    EXPECT_EQ(UserPrefs::getDate("flag", date), date);
}

TEST(UserPrefs, InitTellsANewInstallationFromANewVersion) {
    const auto init = [] {
        UserPrefs::Init();
        return std::pair(UserPrefs::isNewInstall, UserPrefs::isNewVersion);
    };
    // The order matters: the first call finds an empty store, the second finds what the first
    // left, and the third finds a foreign version.
    EXPECT_EQ(init(), std::pair(true, false));
    EXPECT_EQ(init(), std::pair(false, false));
    UserPrefs::setString("appVersion", "0.0.0");
    EXPECT_EQ(init(), std::pair(false, true));
}

TEST_F(RemoteVariablesFile, IsReadAgainOnEachReturnToTheForeground) {
    Settings::Current().promotionLink = "https://example.org/default";
    RemoteVariables::Init();
    const auto update = [&](const char* text) {
        Files::Write(folder / "remote_values.json", text);
        VisitBackground();
    };

    // "soon" is no number, so that variable alone keeps its default, while the label beside it is
    // taken.
    update(R"({"crossPromoButtonLabel": "Try it", "crossPromoThresholdLevel": "soon"})");
    EXPECT_EQ(RemoteVariables::crossPromoButtonLabel(), "Try it");
    EXPECT_EQ(RemoteVariables::crossPromoThresholdLevel(), 11);
    EXPECT_EQ(RemoteVariables::crossPromoURL_android(), "https://example.org/default");

    // A damaged file does not preserve the last good label; the default returns.
    update("{damaged");
    EXPECT_EQ(RemoteVariables::crossPromoButtonLabel(), "Find Out More");
}

} // namespace
} // namespace velk
