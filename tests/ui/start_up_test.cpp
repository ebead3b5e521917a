/*
 * Follows the game from its first frame to the map: the loading bar, the splash, the consent with
 * its backend, and the place where the map opens. The tests of the loading run frame by frame,
 * while the others tap their way on. What outlives the process is found by starting the driver
 * program on a copy of the data folder. Whether consent was respected is read from the traces that
 * analytics and ads leave.
 */
#include <atomic>
#include <filesystem>

#include "app/globals.h"
#include "app/resouces_loader.h"
#include "platform/online/analytics.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "services/velk_gdpr.h"
#include "support/frames.h"
#include "support/paths.h"
#include "support/tls_server.h"
#include "ui/game_fixture.h"
#include "ui/map/scroll_levels.h"
#include "ui/user_interface.h"

namespace velk {
namespace {

using testing::Contains;
using testing::MatchesRegex;

class StartUp : public GameFixture {
protected:
    /// What another process shows when it starts on the files as they are now.
    static Json StateAfterARestart() {
        // The second process works on a copy, so it cannot change the files of the game under
        // test. The copy is not recursive: what a restart needs has to lie directly in the data
        // folder.
        const TemporaryFolder copy;
        std::filesystem::copy(DataFolder::path(), copy.path());
        // The two commands go to the driver's standard input, and its output is caught in a file
        // beside the copied data. That output must be the state as JSON, or the parsing below
        // fails.
        const std::string command = fmt::format("printf 'wait 3\\nstate\\n' | '{}' --data-dir '{}' > '{}'",
                                                ProgramPath("velkorinth-drive"), copy.path(), copy / "state");
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Json::Parse(Files::Read(copy / "state").value()).value();
    }

    static bool haveServicesStarted() {
        // One trace is enough for true, so a false result rules out all three.
        return Analytics::isCollectionEnabled() || Economy::GetAdManager() ||
               Files::Exists(DataFolder::PathOf("analytics.jsonl"));
    }
};

TEST_F(StartUp, TheLoaderFillsItsBarFromTheLeftTimesItsStepsAndGoes) {
    const CapturedLog log;
    const Ref<ResoucesLoader> loader = Scene::FindAll<ResoucesLoader>().at(0);
    std::vector<int> percents;
    // The reference turns false when the loader is destroyed, which ends the loop.
    while (loader) {
        const SceneObject& bar = loader->loading->object();
        const float width = loader->loading->localBounds().size().x * bar.localScale().x;
        // The bar's scale is twice the percentage, so a full bar has a scale of 200.
        const int percent = RoundToInt(bar.localScale().x / 2);
        if (percent > 0) {
            // The centre less half the width is the left edge, which must stay put while the bar
            // grows.
            EXPECT_NEAR(bar.position().x - width / 2, -0.2604f, 1e-4f) << percent;
            // A step may last several frames but is listed once.
            if (percents.empty() || percents.back() != percent) percents.push_back(percent);
        }
        ASSERT_LT(Time::Real(), 1);
        game.RunFrame();
    }
    EXPECT_EQ(percents, std::vector({2, 10, 20, 30, 40, 70, 80, 90, 100}));

    std::string timings;
    // Builds one pattern for all seven timings. MatchesRegex compares the whole text, so a single
    // log entry must hold them in this order and nothing else.
    for (const char* key : {"skybox", "audio", "Economy", "sprite manager", "menu", "_game_", "screenshot"})
        timings += key + std::string(" : loadtime = [0-9]+\\.[0-9]{5}\n");
    EXPECT_THAT(log.lines, Contains(MatchesRegex(timings)));
    EXPECT_EQ(Globals::appState, AppState::menu);
    EXPECT_FALSE(Globals::initialResourceLoading);
}

TEST_F(StartUp, TheSplashCoversTheMapUntilItFades) {
    // The lower right corner, where the map has its buttons.
    const auto corner = [] { return Renderer::Capture().pixel(1235, 44).channels(); };
    game.RunFrame();
    const Vec4 splash = corner();
    game.WaitUntil([] { return Scene::Find("ScreenshotUI"); }, "the last step");
    // Even at the last step of the loading the map must not show through.
    EXPECT_EQ(corner(), splash);
    game.WaitUntil([] { return Globals::appState == AppState::menu; }, "the menu");
    EXPECT_NE(corner(), splash);
}

TEST_F(StartUp, AFirstStartLeadsThroughLevelOneAndAllOfItOutlivesTheProcess) {
    WaitForDialogs({"dialogConsent"});
    EXPECT_FALSE(haveServicesStarted());
    Consent();
    WaitForDialogs({"dialogHelp"});
    while (!Dialogs().empty()) Tap("buttonNext");
    const UserInterface& ui = *UserInterface::GetInstance();
    EXPECT_TRUE(ui.IsHighlighting());

    game.StartLevel(1);
    Finish(12);
    Tap("buttonMenu");
    game.WaitUntil([&] { return ui.scrollLevels->isAnimating; }, "the points to fall");
    // While the points fall there is nothing to press, so a tap cannot interrupt them.
    EXPECT_TRUE(Observation::Buttons().empty());
    WaitForMap();
    EXPECT_FALSE(ui.scrollLevels->isAnimating);
    EXPECT_TRUE(Shows({"2", "5", "99"}));
    EXPECT_TRUE(haveServicesStarted());

    // The visible buttons are compared with those after the restart, so this one has to be there
    // before the state is taken.
    game.WaitUntil([] { return CanPress("buttonNotifications"); }, "the offers to slide in");
    const Json now = Observation::State(), later = StateAfterARestart();
    for (const char* key : {"lives", "wildcards", "points", "dialogs", "buttons", "texts"})
        EXPECT_EQ(later[key].ToString(), now[key].ToString()) << key;
}

TEST_F(StartUp, WithoutConsentTheGameIsPlayableStartsNoServiceAndAsksAgain) {
    WaitForDialogs({"dialogConsent"});
    // Leaves the consent dialog without agreeing.
    game.Back();
    game.StartLevel(1);
    Finish(12);
    Tap("buttonMenu");
    WaitForMap();
    EXPECT_FALSE(haveServicesStarted());

    const Json later = StateAfterARestart();
    EXPECT_EQ(later["dialogs"].ToString(), R"(["dialogConsent"])");
    // Progress is stored without consent too: the level's 2 points are there after the restart.
    EXPECT_EQ(later["points"], Json(2));
}

TEST_F(StartUp, AFailingBackendShowsItsErrorAndASecondTryWorks) {
    // Atomic because the server's handler may read it on another thread while the test changes it.
    std::atomic<bool> isDown = true;
    const TlsServer server([&](const TlsServer::Request& request) {
        if (isDown) return TlsServer::Answer{.status = 503};
        return TlsServer::Answer{.body = R"({"Status":0,"Message":"ok","ConsentData":)" + request.body + "}"};
    });
    // Host and certificate have to be set before the consent is given, as that is what sends the
    // request.
    Settings::Current().consentHost = server.host();
    Settings::Current().consentCaFile = DataFolder::PathOf("ca.pem");
    Files::Write(DataFolder::PathOf("ca.pem"), server.certificatePem());

    Consent();
    WaitForDialogs({"dialogConsent", "dialogConsentError"});
    EXPECT_FALSE(CanPress("buttonOk") || haveServicesStarted());
    // Two taps beside may close the error, but not the consent dialog beneath it.
    TapBeside();
    TapBeside();
    EXPECT_EQ(Dialogs(), Names{"dialogConsent"});

    isDown = false;
    // The toggle is not tapped again: the agreement has to survive the failed attempt.
    Tap("buttonOk");
    WaitForDialogs({"dialogHelp"});
    EXPECT_TRUE(VelkGDPR::haveConsent() && haveServicesStarted());
}

TEST_F(StartUp, TheMapOpensAtTheArenaOfTheNextLevel) {
    // Level data exists only after the economy has loaded, and SetRecord needs it.
    game.WaitUntil([] { return Economy::GetLevelData(1); }, "the economy");
    SetRecord(30, 60, 1);
    // The record was written directly and not by finishing the level, so the highest level has to
    // be worked out again before the map opens. With 30 finished the next is 31.
    Economy::RefreshHighestFinishedLevel();
    ReachMap();
    EXPECT_TRUE(CanPress("button level 31") && CanPress("button level 36"));
}

} // namespace
} // namespace velk
