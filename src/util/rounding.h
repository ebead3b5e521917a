#pragma once

#include "platform/core/math.h"

namespace velk::Zemlorak::Utils {

/// Rounds to so many decimals; a tie goes to the even neighbour.
float RoundFloat(float number, int decimals);
Vec3 RoundVector3(Vec3 vector, int decimals);

/// Like RoundFloat, but to multiples of 1 / (10 x `zecimals`).
float roundZecimals(float number, int zecimals);
Vec3 roundZecimals(Vec3 vector, int zecimals);

Vec3 ClampVector3(Vec3 vector, float minim, float maxim);

/// Splits seconds as a stopwatch shows them, after rounding to hundredths.
void GetSplitedTime(float time, int& minutes, int& seconds, int& hundreds);

} // namespace velk::Zemlorak::Utils
