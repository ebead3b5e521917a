#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace velk {

class Camera;
class SpriteRenderer;
class Stopwatch;
class Template;
class Texture;

/// Where the game starts, in the template "Boot". Behind the splash it makes the objects of the whole run, one a frame,
/// then hands over to the interface and goes. "Resouces" is an old spelling.
class ResoucesLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Fills that share of the bar, from the left.
    void SetLoading(float value);
    Routine Load();

    std::vector<std::shared_ptr<Template>> objectsToLoad; ///< Only held.
    Ref<Camera> loadCamera;
    Ref<SpriteRenderer> splashGreyLeft, splashGreyRight, splash;
    Ref<SpriteRenderer> loading, loadingBG;
    std::shared_ptr<Texture> splashSprite;
    /// The seconds that each step took, in their order.
    std::vector<std::pair<std::string, double>> loadingTimes;

private:
    /// Does the work, notes its time under that key, and lets the frame end.
    Routine Step(std::string key, void (*work)());
    Routine LoadInterface();
    Routine LoadGame();
    Routine LoadShareCard();
    Routine FadeSplash();
    void SetSplashAlpha(float alpha);
    void HandOver();
    void Record(std::string key, const Stopwatch& stopwatch);
};

} // namespace velk
