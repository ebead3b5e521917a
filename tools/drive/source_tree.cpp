/*
 * Puts the source folder, fixed at build time, before a path.
 */
#include "drive/source_tree.h"

namespace velk {

std::string SourcePath(std::string_view relative) {
    return VELK_SOURCE_DIR "/" + std::string(relative);
}

} // namespace velk
