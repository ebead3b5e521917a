/*
 * Fills a small card with a run's level, time, points and record mark, renders it offscreen with
 * its own camera and stores it as a PNG under one fixed name. Both static entries pass through
 * Take, which needs the registered instance and works out the numbers; one way draws and writes at
 * once, the other spreads the work over frames. The outcome of the latest write is kept in
 * hasScreenshot, which decides whether a path is handed out.
 */
#include "services/share_screenshot.h"

#include <fmt/format.h>

#include "economy/economy.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "util/rounding.h"

namespace velk {

VELK_COMPONENT(ShareScreenshot);

void ShareScreenshot::Describe(Fields& fields) {
    fields.Add("grayColor", grayColor);
    fields.Add("cam", cam);
    fields.Add("levelNumberText", levelNumberText).Required();
    fields.Add("levelTimeText", levelTimeText).Required();
    fields.Add("pointsImage", pointsImage);
    fields.Add("newRecordImage", newRecordImage).Required();
    fields.Add("width", width).AtLeast(1);
    fields.Add("height", height).AtLeast(1);
}

void ShareScreenshot::OnCreate() {
    // The camera is rendered by hand in Draw, so it is switched off as a regular one.
    if (cam) cam->setEnabled(false);
    // The first component to be created stays the instance, and a later one destroys its own
    // object.
    if (instance)
        object().Destroy();
    else
        instance = this;
}

std::string ShareScreenshot::screenshotImagePath() {
    return instance && instance->hasScreenshot ? DataFolder::PathOf(screenshotFileName) : "";
}

void ShareScreenshot::TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord) {
    Take(&ShareScreenshot::TakeScreenShotIInstant, levelNumber, levelTime, isRecord);
}

void ShareScreenshot::TakeScreenshot(int levelNumber, float levelTime, bool isRecord) {
    Take(&ShareScreenshot::TakeScreenShotI, levelNumber, levelTime, isRecord);
}

// Both ways of taking the picture have the same signature, so a member pointer is enough to choose
// between them.
void ShareScreenshot::Take(decltype(&ShareScreenshot::TakeScreenShotI) how, int levelNumber, float levelTime,
                           bool isRecord) {
    if (!instance) return;
    int minutes = 0, seconds = 0, hundredths = 0;
    Zemlorak::Utils::GetSplitedTime(levelTime, minutes, seconds, hundredths);
    // Points are worked out from the full time, not from the split parts that are printed.
    const int points = Economy::GetNumberOfPointsForTime(levelNumber, levelTime);
    (*instance.*how)(std::to_string(levelNumber), minutes, seconds, hundredths, points, isRecord);
}

void ShareScreenshot::TakeScreenShotIInstant(std::string levelNumber, int m, int s, int h, int points, bool isRecord) {
    if (cam) Write(Draw({std::move(levelNumber), {m, s, h}, points, isRecord}));
}

void ShareScreenshot::TakeScreenShotI(std::string levelNumber, int m, int s, int h, int points, bool isRecord) {
    Run(TakeScreenShotICoroutine({std::move(levelNumber), {m, s, h}, points, isRecord}));
}

// The card is taken by value because the routine outlives the call that made it; a reference would
// dangle after the first wait.
Routine ShareScreenshot::TakeScreenShotICoroutine(Card card) {
    co_await NextFrame();
    // Checked after the wait, since the camera may have gone in the meantime.
    if (!cam) co_return;
    const Bitmap picture = Draw(card);
    co_await NextFrame();
    Write(picture);
}

Bitmap ShareScreenshot::Draw(const Card& card) {
    levelNumberText->setText(card.levelNumber);
    // Each part gets at least two digits, so 1, 7 and 5 read "01", "07" and "05".
    for (std::size_t i = 0; i < levelTimeText.size(); ++i)
        levelTimeText[i]->setText(fmt::format("{:02}", card.time[i]));
    // With 3 points and five images, images 0 to 2 turn white and 3 and 4 turn gray.
    for (int i = 0; i < std::ssize(pointsImage); ++i) pointsImage[i]->setColor(i < card.points ? kWhite : grayColor);
    newRecordImage->object().setActive(card.isRecord);

    cam->target = std::make_shared<RenderTexture>(width, height);
    cam->Render();
    // Detaches the texture from the camera, while the pointer that the exchange returns keeps it
    // alive until its pixels are read.
    return std::exchange(cam->target, nullptr)->Read();
}

void ShareScreenshot::Write(const Bitmap& picture) {
    // A card that could not be replaced tells of another run, and must not be shared for this one.
    hasScreenshot = Files::Write(DataFolder::PathOf(screenshotFileName), picture.EncodePng());
}

} // namespace velk
