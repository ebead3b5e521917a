/*
 * The phases of one pointer, from press to release.
 */
#pragma once

namespace velk::Zemlorak::Utils {

enum class TouchState { unknown = -1, touchNone, touchBegin, touchMove, touchEnd };

} // namespace velk::Zemlorak::Utils
