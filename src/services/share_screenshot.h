#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace velk {

struct Bitmap;
class Camera;
class Image;
class Text;

/// Draws the share card of a run, and writes it into the data folder. Without an instance nothing is drawn.
class ShareScreenshot : public Component {
public:
    static constexpr std::string_view screenshotFileName = "share_screenshot.png";

    static void TakeScreenshotInstant(int levelNumber, float levelTime, bool isRecord);
    /// The same, with the drawing and the writing each in a later frame.
    static void TakeScreenshot(int levelNumber, float levelTime, bool isRecord);
    /// Empty unless the last card was written.
    static std::string screenshotImagePath();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// `m`, `s` and `h` are minutes, seconds and hundredths.
    void TakeScreenShotIInstant(std::string levelNumber, int m, int s, int h, int points, bool isRecord);
    void TakeScreenShotI(std::string levelNumber, int m, int s, int h, int points, bool isRecord);

    Color grayColor{0.3515625f, 0.3515625f, 0.3515625f, 1}; ///< Of a point that was not earned.
    Ref<Camera> cam;
    Ref<Text> levelNumberText;
    std::array<Ref<Text>, 3> levelTimeText;
    std::vector<Ref<Image>> pointsImage;
    Ref<Image> newRecordImage;
    bool hasScreenshot = false;
    int width = 990, height = 612;

private:
    struct Card {
        std::string levelNumber;
        std::array<int, 3> time;
        int points;
        bool isRecord;
    };

    static void Take(decltype(&ShareScreenshot::TakeScreenShotI) how, int levelNumber, float levelTime, bool isRecord);
    Routine TakeScreenShotICoroutine(Card card);
    Bitmap Draw(const Card& card);
    void Write(const Bitmap& picture);

    static inline Ref<ShareScreenshot> instance;
};

} // namespace velk
