#pragma once

#include "ui/map/arena.h"

namespace velk {

/// A block that promotes another app.
class ArenaCrossPromo : public Arena {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override;

    void OnButtonGo();
    bool IsFullyVisible() const;

    Ref<Image> imageGradient, imageLogo, imageLogoTitle;
    Ref<Button> buttonGo;
    Ref<CanvasRect> buttonGoRT;
    Ref<Text> buttonGoLabel;
    Ref<CanvasRect> fullyVisibleMarker; ///< At its far end.
};

} // namespace velk
