/*
 * Lays a course out as text, a table with one row for each piece, then the length of the way along
 * the main chain, then the warnings, and changes nothing in the course.
 */
#include "author/report.h"

#include <fmt/core.h>

#include "author/course.h"

namespace velk {
namespace {

/// To the hundredth, and never "-0".
float Shown(float number) {
    // -0.004 rounds to -0, and adding 0 makes that +0.
    return std::round(number * 100) / 100 + 0;
}

std::string Shown(Vec3 point, float heading) {
    return fmt::format("{:8.2f} {:7.2f} {:8.2f} {:7g}", Shown(point.x), Shown(point.y), Shown(point.z), Shown(heading));
}

/// Along the main chain, jumps included.
float LengthOfWay(const Course& course) {
    std::vector<Vec3> way;
    // The paths are strung into one line, so the gap between two track pieces counts as a straight
    // stretch. With fewer than two points the length is 0.
    for (const int index : course.chain)
        if (const PieceFrame& frame = course.pieces[index]; frame.isTrack)
            way.insert(way.end(), frame.path.begin(), frame.path.end());
    float sum = 0;
    for (std::size_t i = 1; i < way.size(); ++i) sum += Distance(way[i - 1], way[i]);
    return sum;
}

} // namespace

std::string DescribeCourse(const Course& course) {
    std::string text = fmt::format("{:24}{:>8} {:>7} {:>8} {:>7}  {:>8} {:>7} {:>8} {:>7}\n", "piece", "entry x", "y",
                                   "z", "heading", "exit x", "y", "z", "heading");
    for (const PieceFrame& frame : course.pieces) {
        text +=
            fmt::format("{:24}{}", (frame.isTrack ? "" : "  ") + frame.name, Shown(frame.entry(), frame.entryHeading));
        // Where entry and exit coincide, the exit half of the row stays empty.
        text += frame.entry() == frame.exit() ? "\n" : fmt::format("  {}\n", Shown(frame.exit(), frame.exitHeading));
    }
    text += fmt::format("The track that leads to the finish is {:.0f} long.\n", LengthOfWay(course));
    for (const std::string& warning : course.warnings) text += fmt::format("warning: {}\n", warning);
    return text;
}

} // namespace velk
