#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velk {

class Text;

/// For a test scene: shows the lives in the text on its object, and gives buttons a way to try sharing and ads.
class EconomyTestLabel : public Component {
public:
    std::string header;

    void UpdateHeader(int livesDelta);
    void PostToFB();
    void PostToTwitter();
    void PostToOther();
    void ShowInterstitialAd();
    void ShowRewardedAd();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Text> text;
};

/// For a test scene: a listener of the lives, as a place for a breakpoint.
class EconomyTester : public Component {
public:
    void OnFirstFrame() override;

private:
    void LivesChanged(int /*deltaLives*/) {}
};

} // namespace velk
