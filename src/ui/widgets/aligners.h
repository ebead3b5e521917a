#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "util/alignment.h"

namespace velk {

/// Sets two of its siblings side by side within its own width, whenever a dialog opens or one of their texts changes
/// size. The three share an anchor, and have their pivots in the middle.
class PairAligner : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void DoAlign();

    Zemlorak::HAlign horizontalAlign = Zemlorak::HAlign::center;
    float spaceBetween;

protected:
    struct Member {
        CanvasRect& rect;
        float yOffset;
        bool isWatched; ///< A change of its size calls for a new alignment.
    };

    explicit PairAligner(float spaceBetween) : spaceBetween(spaceBetween) {}
    virtual std::array<Member, 2> Members() const = 0;

private:
    std::array<Vec2, 2> alignedSizes;
};

class AnchorImageText : public PairAligner {
public:
    AnchorImageText() : PairAligner(12) {}
    void Describe(Fields& fields) override;

    Ref<Image> image;
    Ref<Text> text;
    float imageYOffset = 0, textYOffset = 0;

private:
    std::array<Member, 2> Members() const override;
};

class AnchorTextText : public PairAligner {
public:
    AnchorTextText() : PairAligner(2) {}
    void Describe(Fields& fields) override;

    Ref<Text> text1, text2;
    float text1YOffset = 0, text2YOffset = 0;

private:
    std::array<Member, 2> Members() const override;
};

} // namespace velk
