#pragma once

#include <string>

#include "author/course.h"
#include "pieces/controller_generic.h"
#include "support/frames.h"

namespace velk {

/// A piece of that kind with its handle, at rest. It switches the scene to edit mode.
ControllerGeneric& EditPiece(const std::string& kind);
/// Sets the scale of its handle, and lets it settle.
void Resize(ControllerGeneric& piece, Vec3 size);

/// The course of a source with these lines, which are written without their indent. Its file is "test.yaml", in which
/// they start on line 2.
Course CourseOf(std::string_view lines);
/// The same with a start on the first piece and a finish on the last, both out of the way.
Course TrackOf(std::string_view lines);
/// An instance of its level at the origin, converted and merged.
SceneObject& StartLevel(const Course& course);

} // namespace velk
