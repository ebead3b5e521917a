#pragma once

#include <string>

namespace velk {

struct Course;

/// A table of where each piece begins and ends, the length of the way to the finish, and the warnings.
std::string DescribeCourse(const Course& course);

} // namespace velk
