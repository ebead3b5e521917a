/*
 * A command line tool that bakes content, checks a level or draws it. Each Add function ties the
 * options of one subcommand to fields of a shared Arguments and registers a callback. The parse in
 * main fills those fields and then runs the callback of the chosen subcommand, so the work happens
 * inside the parse and its exceptions become the exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "author/bake.h"
#include "author/layout.h"
#include "author/preview.h"
#include "author/report.h"
#include "platform/render/graphics.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

struct Arguments {
    std::string content, resources, file, picture;
    PreviewOptions preview;
};

void AddBake(CLI::App& app, Arguments& arguments) {
    CLI::App* bake = app.add_subcommand("bake", "Bake a content folder into resources");
    bake->add_option("--content", arguments.content, "The sources")->required()->check(CLI::ExistingDirectory);
    bake->add_option("--resources", arguments.resources, "Where the results go")->required();
    // Runs after AddBake has returned. The capture by reference holds because `arguments` belongs
    // to main and outlives the parse.
    bake->callback([&] {
        Resources::SetFolder(arguments.resources);
        BakeContent(arguments.content);
    });
}

void AddCheck(CLI::App& app, Arguments& arguments) {
    CLI::App* check = app.add_subcommand("check", "Lay a level out, and list where each piece begins and ends");
    check->add_option("FILE", arguments.file, "The level's source")->required()->check(CLI::ExistingFile);
    check->callback([&] { std::fputs(DescribeCourse(BuildCourse(arguments.file)).c_str(), stdout); });
}

void AddPreview(CLI::App& app, Arguments& arguments) {
    CLI::App* preview = app.add_subcommand("preview", "Draw a level from above and at an angle");
    preview->add_option("FILE", arguments.file, "The level's source")->required()->check(CLI::ExistingFile);
    preview->add_option("-o,--output", arguments.picture, "The PNG file to write")->required();
    preview->add_option("--size", arguments.preview.size, "The picture's height")->check(CLI::Range(64, 4096));
    CLI::Option* select = preview->add_option("--select", arguments.preview.selected, "Show this piece's handle");
    preview->add_option("--zoom", arguments.preview.zoom, "Show only so far around the selected piece")
        ->needs(select)
        ->check(CLI::PositiveNumber);
    preview->add_flag("--plain", arguments.preview.isPlain, "Leave names and guides out");
    preview->callback([&] {
        // Kept in a variable because the pieces stay in the scene only while the layout lives.
        const Layout layout(Value::ReadYamlFile(arguments.file), LevelNameOf(arguments.file));
        DrawPreview(layout, arguments.preview).WritePng(arguments.picture);
    });
}

} // namespace
} // namespace velk

int main(int argc, char** argv) {
    using namespace velk;
    CLI::App app("Lays out, checks, bakes and draws the courses of Velkorinth.");
    app.require_subcommand(1);
    Arguments arguments;
    AddBake(app, arguments);
    AddCheck(app, arguments);
    AddPreview(app, arguments);

    int status = 0;
    try {
        // Comes before the parse, since the callbacks already build levels during it.
        Scene::SetMode(Scene::Mode::Edit);
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Caught ahead of std::exception, from which it derives. A request for help also arrives
        // here and gives status 0.
        status = app.exit(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    // Reached after a failure too, when the callback's own objects are already gone.
    Scene::Clear();
    Resources::Clear();
    Graphics::Close();
    return status;
}
