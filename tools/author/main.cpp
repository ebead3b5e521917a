#include <CLI/CLI.hpp>
#include <cstdio>

#include "author/bake.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

int main(int argc, char** argv) {
    using namespace velk;
    CLI::App app("Lays out, checks, bakes and draws the courses of Velkorinth.");
    app.require_subcommand(1);

    std::string content, resources;
    CLI::App* bake = app.add_subcommand("bake", "Bake a content folder into resources");
    bake->add_option("--content", content, "The sources")->required()->check(CLI::ExistingDirectory);
    bake->add_option("--resources", resources, "Where the results go")->required();
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        Scene::SetMode(Scene::Mode::Edit);
        Resources::SetFolder(resources);
        BakeContent(content);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    Scene::Clear();
    Resources::Clear();
    return status;
}
