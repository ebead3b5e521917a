/*
 * Starts the shared services in order and ends them again. The data folder comes first, because
 * the log's path lies in it. The log is a member, so it outlives the destructor's body and can
 * still take lines while the scene, folder and resources close.
 */
#include "platform/host/runtime.h"

#include "platform/core/random.h"
#include "platform/host/log_file.h"
#include "platform/online/online.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace velk {

Runtime::Runtime(const Options& options) {
    DataFolder::Open(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder,
                     [&] { log = std::make_unique<LogFile>(DataFolder::PathOf("log.txt"), options.echoLog); });
    Settings::Load(options.settingsFile);
    Random::Shared() = Random(options.seed);
    Online::Start({Resources::Folder(), options.openLink, options.clockIsSimulated});
}

Runtime::~Runtime() {
    Scene::Quit();
    DataFolder::Close();
    Renderer::skybox = nullptr;
    Resources::Clear();
}

} // namespace velk
