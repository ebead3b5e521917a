/*
 * Checks the pictures the game writes: the card a player shares after a run, and the shots of a
 * tool that captures cameras at chosen sizes. The share tests fill a card through the static calls
 * of ShareScreenshot and then look at both its widgets and the PNG in the test's folder. The tool
 * is driven step by step by hand, with its capture camera set up and the cameras detected before
 * the shot.
 */
#include <filesystem>

#include "economy/economy_fixture.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/storage/files.h"
#include "services/screen_shot_multi_res.h"
#include "services/share_screenshot.h"

namespace velk {
namespace {

class ShareCard : public EconomyFixture {
protected:
    // The initializers of card and path run before this body, so the card is made before the
    // economy boots.
    ShareCard() { Boot(); }

    static ShareScreenshot& Make() {
        return *Resources::Require<Template>("ScreenshotUI")->Instantiate().Get<ShareScreenshot>();
    }

    ShareScreenshot& card = Make();
    const std::string path = folder / "share_screenshot.png";
};

TEST_F(ShareCard, ShowsTheRunInAPictureOfItsOwnSize) {
    const Ref<ShareScreenshot> second = Make();
    EXPECT_EQ(ShareScreenshot::screenshotImagePath(), "");
    // The third of the level's point times earns three points, so the first three images are white
    // and the other two gray.
    const float time = Economy::GetPointTimesForLevel(7).at(2);
    ShareScreenshot::TakeScreenshotInstant(7, time, false);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(card.pointsImage[i]->color(), i < 3 ? kWhite : card.grayColor) << i;
    EXPECT_EQ(ShareScreenshot::screenshotImagePath(), path);
    EXPECT_EQ(Bitmap::SizeOfPng(path), Vec2(990, 612));
    const auto plain = Files::Read(path);

    ShareScreenshot::TakeScreenshotInstant(7, time, true);
    EXPECT_NE(Files::Read(path), plain) << "the badge of the record must be in the picture";

    // Unlike the instant call, this one needs frames to finish. 83.456 seconds are one minute, 23
    // seconds and 46 hundredths after rounding, which reads 012346 over the three texts.
    ShareScreenshot::TakeScreenshot(7, 83.456f, false);
    RunFrames(3);
    EXPECT_EQ(card.levelNumberText->text(), "7");
    EXPECT_EQ(card.levelTimeText[0]->text() + card.levelTimeText[1]->text() + card.levelTimeText[2]->text(), "012346");
    EXPECT_TRUE(Camera::AllLive().empty());
    // Only one card remains, so the reference to the one made second has become empty.
    EXPECT_FALSE(second);
}

TEST_F(ShareCard, ThatCannotBeWrittenIsAnErrorAndLeavesTheEarlierOne) {
    ShareScreenshot::TakeScreenshotInstant(1, 20, false);
    const auto earlier = Files::Read(path);

    const TemporaryFolder elsewhere;
    // Moving the folder away makes the write fail. It is moved back before the checks, which read
    // the earlier picture from it.
    std::filesystem::rename(folder.path(), elsewhere / "away");
    ShareScreenshot::TakeScreenshotInstant(1, 8, true);
    std::filesystem::rename(elsewhere / "away", folder.path());

    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("share_screenshot.png")));
    EXPECT_FALSE(card.hasScreenshot);
    EXPECT_EQ(ShareScreenshot::screenshotImagePath(), "");
    EXPECT_EQ(Files::Read(path), earlier);
}

using ScreenshotTool = OnlineTest;

TEST_F(ScreenshotTool, WritesAFileForEachCameraButGoesInItsFirstFrame) {
    MakeFromYaml("{name: Red, Camera: {backdrop: Color, backgroundColor: '#ff0000'}}");
    const Ref<ScreenShotMultiRes> tool =
        MakeFromYaml("{name: Tool, ScreenShotMultiRes: {sessionID: s}}").Get<ScreenShotMultiRes>();
    tool->InitCaptureCamera();
    tool->DetectCameras();
    tool->ShotScreen({64, 32});

    const Bitmap picture = Bitmap::ReadPng(folder / "s_1 64x32 Red.png");
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.pixel(5, 5), (Color{1, 0, 0, 1}));
    EXPECT_EQ(tool->cameras.size(), 1u);
    RunFrames(1);
    // The tool removes itself when frames run, so the shot had to be taken before the first one.
    EXPECT_FALSE(tool);
}

} // namespace
} // namespace velk
