/*
 * Fits a promotional block into the map's layers and visibility handling, though it stands outside
 * the numbering and has no level slots to fill. It therefore replaces the base's steps instead of
 * extending them. Init must run before UpdateAspect, which sizes the button through the rectangle
 * stored there.
 */
#include "ui/map/arena_cross_promo.h"

#include "app/remote_variables.h"
#include "platform/scene/fields.h"
#include "services/custom_analytics_controller.h"
#include "ui/dialogs/dialog_cross_promo.h"
#include "ui/map/scroll_levels.h"

namespace velk {

VELK_COMPONENT(ArenaCrossPromo);

void ArenaCrossPromo::Describe(Fields& fields) {
    Arena::Describe(fields);
    fields.Add("imageGradient", imageGradient);
    fields.Add("imageLogo", imageLogo);
    fields.Add("imageLogoTitle", imageLogoTitle);
    fields.Add("buttonGo", buttonGo).Required();
    fields.Add("buttonGoLabel", buttonGoLabel).Required();
    fields.Add("fullyVisibleMarker", fullyVisibleMarker).Required();
    fields.Handler("OnButtonGo", this, &ArenaCrossPromo::OnButtonGo);
}

void ArenaCrossPromo::Init() {
    arenaNumber = -1;
    object().setName("Arena Cross Promo");
    buttonGoRT = buttonGo->rectTransform();
}

void ArenaCrossPromo::SetParenting() {
    MoveTitleToLayers();
    MoveToLayer(ScrollLevels::kBackgrounds, {imageGradient});
    MoveToLayer(ScrollLevels::kMarks, {imageLogo, imageLogoTitle});
    MoveToLayer(ScrollLevels::kButtons, {buttonGo});
}

void ArenaCrossPromo::UpdateVisibility() {
    ApplyVisibility({titleLabel, imageGradient, imageLogo, imageLogoTitle});
    // The button's whole object is switched, while the graphics above only have their components
    // enabled or disabled.
    buttonGo->object().setActive(isVisible);
}

void ArenaCrossPromo::UpdateAspect() {
    // The text goes in first, because the button's width is measured from it.
    buttonGoLabel->setText(RemoteVariables::crossPromoButtonLabel());
    buttonGoRT->setWidth(buttonGoLabel->preferredWidth() + DialogCrossPromo::kButtonPadding);
}

void ArenaCrossPromo::OnButtonGo() {
    CustomAnalyticsController::LogUIEvent("Cross Promotion", "Banner Click");
    DialogCrossPromo::TakeAction();
}

bool ArenaCrossPromo::IsFullyVisible() const {
    // Tests the marker instead of the block's own rectangle, so a block that is only partly
    // scrolled in does not count.
    return scrollLevels && scrollLevels->scrollController->IsItemVisible(*fullyVisibleMarker);
}

} // namespace velk
