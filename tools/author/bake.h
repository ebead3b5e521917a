#pragma once

#include <string>

namespace velk {

/// Bakes and checks the materials, templates, screens and levels of a content folder, into the resources' folder.
void BakeContent(const std::string& content);

} // namespace velk
