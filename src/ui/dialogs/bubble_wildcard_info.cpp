/*
 * Ignores touches for a short real-time wait after opening, then fades out on the next one.
 */
#include "ui/dialogs/bubble_wildcard_info.h"

#include "play/event_manager.h"

namespace velk {

VELK_COMPONENT(BubbleWildcardInfo);

void BubbleWildcardInfo::OnOpen() {
    respondsToTouch = false;
    Run(RespondSoon());
}

void BubbleWildcardInfo::OnClose() {
    // A routine still waiting would otherwise subscribe after the bubble has closed.
    StopRoutines();
    // The flag tells whether the wait ended and the handler was really added.
    if (respondsToTouch) EventManager::OneTouchBeginEvent.Remove(this, &BubbleWildcardInfo::OnTouchBegin);
}

Routine BubbleWildcardInfo::RespondSoon() {
    // The touch that opened it must not close it again.
    constexpr double kDeafSeconds = 0.2;
    co_await RealSeconds(kDeafSeconds);
    EventManager::OneTouchBeginEvent.Add(this, &BubbleWildcardInfo::OnTouchBegin);
    respondsToTouch = true;
}

void BubbleWildcardInfo::OnTouchBegin(Vec3) {
    FadeOut(true, kCloseSeconds);
}

} // namespace velk
