/*
 * Turns a content folder into the resources that the game loads. The order of BakeContent matters:
 * levels are laid out with the baked materials and templates, so they come last.
 */
#include "author/bake.h"

#include "author/course.h"
#include "platform/render/material.h"
#include "platform/render/palette.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/scene/template_sources.h"

namespace velk {

/// Stores the files of a folder as resources of that kind, once they have been read without a mistake.
template <class Kind>
static void BakeDocuments(const std::string& folder, const std::string& prefix) {
    for (const auto& [name, document] : ReadYamlFolder(folder)) {
        // Decoded only as a check; the result is dropped and the document is stored as it was
        // read.
        Kind::Decode(document);
        Resources::WriteDocument(prefix + name, document);
    }
}

static void BakeLevels(const std::string& folder) {
    for (const auto& [file, source] : ReadYamlFolder(folder)) {
        const std::string name = LevelNameOf(file);
        const Course course = BuildCourse(source, name);
        // The game loads this tree, while the layout written next keeps the frames of its pieces.
        Resources::WriteDocument(LevelResourceOf(name), course.level->tree());
        WriteLayout(name, course.pieces);
    }
}

void BakeContent(const std::string& content) {
    BakeDocuments<Swatches>(content + "/palettes", "Palettes/");
    BakeDocuments<Material>(content + "/materials", "Materials/");

    TemplateSources templates;
    templates.AddFolder(content + "/templates");
    templates.AddFolder(content + "/screens");
    templates.Bake();

    BakeLevels(content + "/levels");
    // Names come from the file alone, so levels and examples share one set of names.
    BakeLevels(content + "/examples");
}

} // namespace velk
