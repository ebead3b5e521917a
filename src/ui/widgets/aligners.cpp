/*
 * Places two rectangles side by side within the width of the component's own rectangle. The
 * derived classes only supply the pair, through Members: each rectangle, its vertical offset and
 * whether its size is watched. OnFrame compares the watched sizes with those that the last DoAlign
 * stored, and calls DoAlign when one has changed. The dialog event calls DoAlign directly,
 * whatever the sizes.
 */
#include "ui/widgets/aligners.h"

#include "platform/scene/fields.h"
#include "ui/generic_dialog.h"

namespace velk {

VELK_COMPONENT(AnchorImageText);
VELK_COMPONENT(AnchorTextText);

namespace {

constexpr float kSameSize = 1e-5f;

} // namespace

void PairAligner::Describe(Fields& fields) {
    fields.Add("horizontalAlign", horizontalAlign);
    fields.Add("spaceBetween", spaceBetween);
}

void PairAligner::OnFirstFrame() {
    // With the stored sizes reset, the first frame in which a watched member has a real size
    // aligns the pair.
    alignedSizes = {};
    GenericDialog::DialogEnabledEvent.Add(this, &PairAligner::DoAlign);
}

void PairAligner::OnFrame() {
    const auto hasChanged = [](const Member& member, Vec2 before) {
        return member.isWatched && Distance(member.rect.size(), before) >= kSameSize;
    };
    const auto [first, second] = Members();
    if (hasChanged(first, alignedSizes[0]) || hasChanged(second, alignedSizes[1])) DoAlign();
}

void PairAligner::DoAlign() {
    const auto [first, second] = Members();
    alignedSizes = {first.rect.size(), second.rect.size()};

    const Vec2 anchor = rectTransform().anchoredPosition();
    const float room = rectTransform().size().x;
    const float width = alignedSizes[0].x + spaceBetween + alignedSizes[1].x;
    // The alignment counts 0, 1, 2, so none, half or all of the free room goes to the left of the
    // pair. With room 200 around anchor 0, widths 40 and 60 and a gap of 12, the pair is 112 wide
    // and, centred, starts at -100 + 88 / 2 = -56. The centres are then at -36 and 26.
    const float left = anchor.x - room / 2 + (room - width) * static_cast<float>(horizontalAlign) / 2;
    first.rect.setAnchoredPosition({left + alignedSizes[0].x / 2, anchor.y + first.yOffset});
    second.rect.setAnchoredPosition({left + width - alignedSizes[1].x / 2, anchor.y + second.yOffset});
}

void AnchorImageText::Describe(Fields& fields) {
    PairAligner::Describe(fields);
    fields.Add("image", image).Required();
    fields.Add("text", text).Required();
    fields.Add("imageYOffset", imageYOffset);
    fields.Add("textYOffset", textYOffset);
}

std::array<PairAligner::Member, 2> AnchorImageText::Members() const {
    // The image is not watched: a change of its size alone waits for the next DoAlign.
    return {{{image->rectTransform(), imageYOffset, false}, {text->rectTransform(), textYOffset, true}}};
}

void AnchorTextText::Describe(Fields& fields) {
    PairAligner::Describe(fields);
    fields.Add("text1", text1).Required();
    fields.Add("text2", text2).Required();
    fields.Add("text1YOffset", text1YOffset);
    fields.Add("text2YOffset", text2YOffset);
}

std::array<PairAligner::Member, 2> AnchorTextText::Members() const {
    return {{{text1->rectTransform(), text1YOffset, true}, {text2->rectTransform(), text2YOffset, true}}};
}

} // namespace velk
