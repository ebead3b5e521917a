#include "author/bake.h"

#include "platform/scene/resources.h"
#include "platform/scene/template_sources.h"

namespace velk {

void BakeContent(const std::string& content) {
    for (const auto& [name, material] : ReadYamlFolder(content + "/materials"))
        Resources::WriteDocument("Materials/" + name, material);

    TemplateSources templates;
    templates.AddFolder(content + "/templates");
    templates.AddFolder(content + "/screens");
    templates.Bake();
}

} // namespace velk
