#pragma once

#include "economy/notification.h"
#include "services/ad_location.h"
#include "ui/generic_dialog.h"

namespace velk {

class DialogNotificationsError;

/// A dialog that hands out the lives of timed offers, among them those for watching a video.
/// A video's close and its reward are reported in either order, and the lives are granted once both have come.
class RewardDialog : public GenericDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnClose() override;

    /// Collects the offer, and flies its lives from `origin` into the counter.
    static void Collect(NotificationName name, CanvasRect& origin);
    /// Busy until the video has ended without a reward, or `OnVideoRewardCounted` says otherwise.
    void WatchVideo(Zemlorak::AdLocationName location);
    /// Calls back once, when the lives counter next finishes counting up.
    void AfterCounting(std::function<void()> callback);

    virtual CanvasRect& videoRewardOrigin() const = 0;
    virtual void OnVideoRewardCounted() = 0;

    Ref<DialogNotificationsError> dialogNotificationsError;

private:
    void OnVideoNotShown();
    void OnRewardedAdClosed();
    void OnRewardedAdDidComplete();
    Routine GrantVideoReward();
    void OnCounted();

    bool rewardAlreadyReceived = false;
    bool adAlreadyClosed = false;
    std::vector<std::function<void()>> afterCounting;
};

} // namespace velk
