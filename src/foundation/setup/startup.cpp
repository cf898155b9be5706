/*
 * Start-up work: it brings in resources that stay for the whole run, clears the settings of
 * earlier versions, and passes the application's flags on to the engine.
 */
#include "foundation/setup/startup.h"

#include "engine/content/content.h"
#include "engine/content/settings.h"
#include "engine/scene/application.h"
#include "foundation/execution_order.h"

namespace VorunGames::Utils {

using engine::Application;
using engine::Service;
using engine::Settings;

engine::Node& InstantiateForGood(std::string_view resource) {
    engine::Node& copy = *Clone(Service<engine::Content>().LoadTemplate(resource));
    copy.KeepAcrossScenes();
    return copy;
}

void PermanentResourceLoader::Load() {
    Service<engine::Content>().LoadResources("Permanent/");
}

void DeleteAllPrefstore::Describe(engine::TypeBuilder<DeleteAllPrefstore>& type) {
    // Ordered first, so that components created after it do not read settings that are about to be
    // wiped.
    type.ExecutionOrder(Order::kFirst).Method("Delete", &DeleteAllPrefstore::Delete);
}

void DeleteAllPrefstore::Delete() {
    Service<Settings>().DeleteAll();
}

void DeleteAllPrefstore::OnCreated() {
    const std::string& version = Service<Application>().version();
    // The version text is itself the key, so a new version finds no mark, reads 0 and wipes.
    if (Service<Settings>().GetInt(version) == 0) {
        Delete();
        // Has to follow Delete, which would take the mark away again and cause a wipe at each
        // start.
        Service<Settings>().SetInt(version, 1);
    }
}

void ApplicationConfiguration::Describe(engine::TypeBuilder<ApplicationConfiguration>& type) {
    type.Field("runInBackground", &ApplicationConfiguration::runInBackground)
        .Field("neverSleep", &ApplicationConfiguration::neverSleep);
}

void ApplicationConfiguration::OnStarted() {
    Service<Application>().runInBackground = runInBackground;
    Service<Application>().neverSleep = neverSleep;
}

engine::Routine ApplicationConfiguration::Process() {
    engine::Log::Info("Quit");
    Service<Application>().Quit();
    // Makes this function a coroutine, as it has nothing to wait for.
    co_return;
}

}  // namespace VorunGames::Utils
