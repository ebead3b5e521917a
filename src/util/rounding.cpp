/*
 * Rounds and clamps numbers and splits times. The rounding functions share RoundAtScale, which
 * scales up, rounds to a whole number and scales back, and they differ in the scale they pass.
 */
#include "util/rounding.h"

namespace velk::Zemlorak::Utils {
namespace {

float RoundAtScale(float number, float scale) {
    return std::nearbyint(number * scale) / scale;
}

Vec3 RoundAtScale(Vec3 vector, float scale) {
    return {RoundAtScale(vector.x, scale), RoundAtScale(vector.y, scale), RoundAtScale(vector.z, scale)};
}

float PowerOfTen(int exponent) {
    return static_cast<float>(std::pow(10, exponent));
}

} // namespace

float RoundFloat(float number, int decimals) {
    // Two decimals give a scale of 100; -1 gives 0.1, which rounds to tens.
    return RoundAtScale(number, PowerOfTen(decimals));
}

Vec3 RoundVector3(Vec3 vector, int decimals) {
    return RoundAtScale(vector, PowerOfTen(decimals));
}

float roundZecimals(float number, int zecimals) {
    return RoundAtScale(number, 10.f * zecimals);
}

Vec3 roundZecimals(Vec3 vector, int zecimals) {
    return RoundAtScale(vector, 10.f * zecimals);
}

Vec3 ClampVector3(Vec3 vector, float minim, float maxim) {
    return {Clamp(vector.x, minim, maxim), Clamp(vector.y, minim, maxim), Clamp(vector.z, minim, maxim)};
}

void GetSplitedTime(float time, int& minutes, int& seconds, int& hundreds) {
    // Rounding comes before splitting so that a carry reaches the minutes: 59.999 becomes 60 and
    // gives 1, 0 and 0.
    const double rounded = RoundFloat(time, 2);
    const int whole = RoundToInt(std::floor(rounded));
    minutes = whole / 60;
    seconds = whole % 60;
    hundreds = RoundToInt(std::abs(rounded) * 100) % 100;
}

} // namespace velk::Zemlorak::Utils
