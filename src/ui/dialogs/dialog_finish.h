#pragma once

#include <array>
#include <optional>

#include "services/social_manager.h"
#include "ui/generic_dialog.h"

namespace velk {

class Button;
class Image;
class Text;

/// The results of a run. The economy has scored it already, so it is held against the level's record as it was when
/// the run began. Input stays off until the new points or the lives for a record have been counted up.
class DialogFinish : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void OnButtonReplay();
    void OnButtonMenu();
    /// The share buttons are hidden on every opening.
    void OnButtonShareFacebook() { Share(SocialManager::SharePlatform::Facebook); }
    void OnButtonShareTwitter() { Share(SocialManager::SharePlatform::Twitter); }
    void OnButtonShareOther() { Share(SocialManager::SharePlatform::Other); }

private:
    /// What the right column holds the run against.
    struct Comparison {
        float time = 0;
        bool hasGap = false;
        std::optional<int> nextPoint; ///< None once the level is mastered: the time is then the best one.
    };

    void OnOpen() override;
    void OnClose() override;

    void UpdateDialogData();
    bool isNewRecord() const;
    Comparison Compare() const;
    void ShowComparison(const Comparison& comparison);

    void Animate();
    void AppendNewPoints(const Tween& sequence);
    void AppendRecordReward(const Tween& sequence);
    void BlinkNewRecord();
    void OnAnimationFinish();

    void Leave(std::string_view analyticsValue);
    void Share(SocialManager::SharePlatform platform);
    Routine StartShare(SocialManager::SharePlatform platform);
    void OnSharingFinishedEvent(bool success);

    int levelNumber = 0;
    int oldPoints = 0, newPoints = 0;
    float oldTime = 0, newTime = 0;

    Ref<Text> titleLabel;
    std::array<Ref<Image>, 5> titlePoints;
    Ref<Text> leftTimeMinSec, leftTimeHundreds, leftTimeMinSecDif, leftTimeHundredsDif;
    Ref<Image> rightTimeImageBg;
    Ref<Text> rightTimeLabel;
    Ref<Text> rightTimeLabelPoint; ///< The number of the next point, on `rightTimeImagePoint`.
    Ref<Image> rightTimeImagePoint;
    Ref<Text> rightTimeMinSec, rightTimeHundreds, rightTimeMinSecDif, rightTimeHundredsDif;
    Ref<CanvasRect> parentTimeDisplay;
    Ref<SceneObject> parentFreePlayDescription, parentNewRecord;
    Ref<Text> textQuantityRecordReward1, textNewRecord;
    Ref<CanvasRect> recordAnimationOrigin;
    Ref<Button> buttonReplay, buttonMenu;
    Ref<Button> buttonShareFacebook, buttonShareTwitter, buttonShareOther;

    Tween sequenceNewRecord;
    bool shareScreenShotReady = false;
};

} // namespace velk
