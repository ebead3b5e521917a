#pragma once

#include <string>

#include "ui/generic_dialog.h"

namespace velk {

// The dialogs that only tell the player something.

class Text;

/// A level cannot be played yet. Every level is open, so nothing shows it.
class DialogLockedLevel : public GenericDialog {
public:
    int levelNumber = 0;

private:
    void OnOpen() override;
};

/// A level has earned its fifth point, and from now on its records earn lives.
class DialogFinish5Points : public GenericDialog {
public:
    void Describe(Fields& fields) override;

private:
    void OnOpen() override;

    Ref<Text> textQuantityRecordReward;
};

class DialogNoWildcards : public GenericDialog {
    void OnOpen() override;
    void OnClose() override;
};

/// A title and a description of what went wrong.
class ErrorNotice : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    Ref<Text> labelTitle, labelDescription;
};

/// The consent could not be recorded.
class DialogConsentError : public ErrorNotice {};

/// An offer could not be taken up.
class DialogNotificationsError : public ErrorNotice {
public:
    /// Opens it over the dialog that is showing.
    void Open(std::string title, std::string description);
};

/// Tells of a number of things that the player has received.
class GiftNotice : public GenericDialog {
public:
    void Describe(Fields& fields) override;

    void OnButtonOk();

protected:
    /// `thing` is in the singular.
    void WriteGift(int amount, const std::string& thing);

private:
    Ref<Text> textQuantity, infoLine2;
};

/// Grants the wildcards for unlocking an arena. Every arena is open, so nothing shows it.
class DialogWildcardAwarded : public GiftNotice {
    void OnOpen() override;
};

/// New time limits have earned the player's records more points.
class DialogDataUpdated : public GiftNotice {
    void OnOpen() override;
};

} // namespace velk
