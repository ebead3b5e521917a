/*
 * Records runs of the ball to an XML file and plays them back from it. GameRecorder writes the
 * file when recording stops, and GameRecorderPlayer turns it into frames and flicks, then moves a
 * kinematic ball along them one physics step per frame. The tests compare that path with the
 * recorded one, fix the text of the document, and feed the player files that are damaged or a path
 * that cannot be written.
 */
#include <filesystem>

#include "ball/game_recorder.h"
#include "ball/game_recorder_player.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "support/bodies.h"
#include "support/paths.h"
#include "support/play_test.h"

namespace velk {
namespace {

using testing::ElementsAre;

class Recording : public PlayTest {
protected:
    Recording() {
        DataFolder::Open(folder.path());
        Start({kStart, kWideFloor});
        recorder = &SceneObject::Create("Recorder").Add<GameRecorder>();
        player = &recorder->object().Add<GameRecorderPlayer>();
    }
    // The data folder is closed here, before the members are destroyed and the temporary folder
    // goes with them.
    ~Recording() override { DataFolder::Close(); }

    TemporaryFolder folder;
    // Built from folder, which therefore has to be declared first.
    const std::string file = folder / "GameRecording_Level01.xml";
    GameRecorder* recorder;
    GameRecorderPlayer* player;
};

TEST_F(Recording, AReplayRetracesTheRunAndHandsTheBallBack) {
    recorder->StartRecording();
    Wait(0.2);
    Drag({0, 0.3f}, 0.2f);
    Drag({0.32f, 0}, 0.4f);
    Wait(1);
    ASSERT_TRUE(recorder->StopRecording());
    const Vec3 end = BallPosition();

    player->Play(true, true);
    ASSERT_EQ(player->record().flicks.size(), 2u);
    const GameRecord::Flick& second = player->record().flicks[1];
    EXPECT_THAT(second.start, IsNear({0.5f, 0.5f, 0}));
    // The drag of 0.32 is a share of the screen's height, while the record holds shares of its
    // width: 0.32 x 9 / 16 = 0.18, added to the start at 0.5.
    EXPECT_THAT(second.end, IsNear({0.68f, 0.5f, 0}));
    EXPECT_NEAR(second.duration, 0.42f, 0.021f);

    for (const GameRecord::Frame& frame : player->record().frames) {
        ASSERT_TRUE(player->isPlaying);
        RunSteps(1);
        // The wider tolerance is for the step in which playing ends, since the ball is then back
        // in the hands of the physics.
        ASSERT_THAT(body().position(), IsNear(frame.position, player->isPlaying ? 0.001f : 0.15f));
    }
    EXPECT_THAT(BallPosition(), IsNear(end, 0.3f));
    EXPECT_FALSE(player->isPlaying || body().isKinematic());
}

TEST_F(Recording, TheDocumentHasItsFixedForm) {
    // The two tiny values round to zero at five decimals, and the negative one must not leave a
    // minus sign. The identity rotation shows that w is written first.
    const GameRecord record{{{{1, 2.5f, -3}, Quat(), {}, {0.000004f, -0.000004f, 7}}}, {{3, {}, {0.25f, 1, 0}, 0.4f}}};
    EXPECT_THAT(record.ToDocument(),
                testing::ContainsRegex(
                    R"(<GameRecord><BallData><b pos="1.00000;2.50000;-3.00000" rot="1.00000;0.00000;0.00000;0.00000" )"
                    R"(vel="0.00000;0.00000;0.00000" avel="0.00000;0.00000;7.00000" ?/></BallData><TouchData><t f="3" )"
                    R"(posS="0.00000;0.00000;0.00000" posE="0.25000;1.00000;0.00000" dur="0.40000" ?/></TouchData>)"));
}

TEST_F(Recording, EveryFlickIsShownAsSoonAsItIsDue) {
    GameRecord record{std::vector<GameRecord::Frame>(30), {}};
    // Flicks are shown five frames ahead, or at once if that lies before the start: 3 gives 0, 12
    // gives 7 and 20 gives 15. Two that share a frame are both shown.
    for (const int frame : {0, 3, 12, 12, 20}) record.flicks.push_back({.frame = frame});
    Files::Write(file, record.ToDocument());

    std::vector<int> shownIn;
    // One is subtracted because recordFrame has already moved on when the event is raised.
    GameRecorderPlayer::ShowSwipeEvent.Add(player, [&](auto...) { shownIn.push_back(player->recordFrame - 1); });
    // Without resuming, the ball stays kinematic after the last frame, as checked at the end.
    player->resumeAfterPlay = false;
    player->Play(false, true);
    Wait(1);
    EXPECT_THAT(shownIn, ElementsAre(0, 0, 7, 7, 15));
    EXPECT_TRUE(body().isKinematic());
}

TEST_F(Recording, ADamagedRecordIsLoggedAndNeverPlayed) {
    const auto plays = [this](std::string_view frame, std::string_view flick) {
        Files::Write(file, fmt::format("<GameRecord><BallData>{}</BallData><TouchData>{}</TouchData></GameRecord>",
                                       frame, flick));
        log.lines.clear();
        player->Init();
        player->Play(false, true);
        EXPECT_EQ(log.Has("no record found"), !player->isAvailable);
        return player->isPlaying;
    };
    constexpr std::string_view kFrame = R"(<b pos="0;0,5;0" rot="1;0;0;0" vel="0;0;0" avel="0;0;0"/>)";
    // An intact record must play, or the refusals below would prove nothing. Its decimal comma in
    // "0,5" is accepted. It also leaves the player playing, so the next false shows that Init or
    // Play ended that.
    EXPECT_TRUE(plays(kFrame, R"(<t f="0" posS="0;0;0" posE="1;1;0" dur="1"/>)"));

    // In turn: no frame, a broken tag, a missing attribute, a value that is not a number, a
    // rotation of three parts, and 1e60, which is too large for a float.
    for (const char* frame : {"", "<b", R"(<b pos="0;0;0" rot="1;0;0;0" vel="0;0;0"/>)",
                              R"(<b pos="0;nan;0" rot="1;0;0;0" vel="0;0;0" avel="0;0;0"/>)",
                              R"(<b pos="0;0;0" rot="1;0;0" vel="0;0;0" avel="0;0;0"/>)",
                              R"(<b pos="0;0;0" rot="1;0;0;0" vel="1e60;0;0" avel="0;0;0"/>)"})
        EXPECT_FALSE(plays(frame, "")) << frame;
    for (const char* flick :
         {R"(<t posS="0;0;0" posE="1;1;0" dur="1"/>)", R"(<t f="0" posS="0;0;0" posE="1;1;0" dur="inf"/>)"})
        EXPECT_FALSE(plays(kFrame, flick)) << flick;
}

TEST_F(Recording, ARecordThatCannotBeWrittenIsAnErrorAndNoSuccess) {
    // A folder with something in it takes the place of the file, so the path can be neither opened
    // for writing nor simply replaced.
    std::filesystem::create_directories(file + "/in the way");
    recorder->StartRecording();
    Wait(0.2);
    EXPECT_FALSE(recorder->StopRecording());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(log.Has("saving xml took"));
    EXPECT_TRUE(std::filesystem::exists(file + "/in the way"));
}

} // namespace
} // namespace velk
