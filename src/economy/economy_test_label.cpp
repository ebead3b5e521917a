/*
 * Connects a test scene to the economy. Each frame the label polls the number of lives and writes
 * it to the text found in OnCreate, while the handlers registered in Describe pass button presses
 * on to sharing and ads. A second component subscribes to changes of the lives.
 */
#include "economy/economy_test_label.h"

#include "economy/economy.h"
#include "economy/stored_text.h"
#include "platform/canvas/text.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace velk {

using enum SocialManager::SharePlatform;
using Zemlorak::AdLocationName;

VELK_COMPONENT(EconomyTestLabel);
VELK_COMPONENT(EconomyTester);

// The change passed in is ignored, because the header is rebuilt from the current total. It reads
// -1 while there is no economy.
void EconomyTestLabel::UpdateHeader(int) {
    header = fmt::format("Lives  = {}", Economy::lives());
}

void EconomyTestLabel::PostToFB() {
    Log::Info("FB available = {}", StoredText::Of(Economy::isFacebookAvailable()));
    Economy::Share(Facebook, true, {});
}

void EconomyTestLabel::PostToTwitter() {
    Economy::Share(Twitter, true, {});
}

void EconomyTestLabel::PostToOther() {
    Economy::Share(Other, true, {});
}

void EconomyTestLabel::ShowInterstitialAd() {
    // ShowAd only logs, so this button shows its effect in the log alone.
    Economy::ShowAd(AdLocationName::BackToMenu);
}

void EconomyTestLabel::ShowRewardedAd() {
    Economy::ShowRewardedAd(AdLocationName::LowLives);
}

void EconomyTestLabel::Describe(Fields& fields) {
    fields.Handler("PostToFB", this, &EconomyTestLabel::PostToFB);
    fields.Handler("PostToTwitter", this, &EconomyTestLabel::PostToTwitter);
    fields.Handler("PostToOther", this, &EconomyTestLabel::PostToOther);
    fields.Handler("ShowInterstitialAd", this, &EconomyTestLabel::ShowInterstitialAd);
    fields.Handler("ShowRewardedAd", this, &EconomyTestLabel::ShowRewardedAd);
}

void EconomyTestLabel::OnCreate() {
    text = object().Get<Text>();
}

void EconomyTestLabel::OnFrame() {
    UpdateHeader(0);
    if (text) text->setText(header);
}

void EconomyTester::OnFirstFrame() {
    Economy::LivesChangedEvent.Add(this, &EconomyTester::LivesChanged);
}

} // namespace velk
