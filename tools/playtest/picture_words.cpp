/*
 * Sets up the screen size and, if the options ask for pictures, an offscreen display, then adds
 * the verb `shot` and returns the capture behind it for other words to use.
 */
#include "engine/device/display.h"
#include "engine/render/screen.h"
#include "playtest/script.h"

namespace playtest {

Capture AddPictureWords(Language& language, Session& session) {
    const Options& options = session.options();
    engine::WindowOptions window{.mode = engine::WindowOptions::Mode::Offscreen};
    window.SetSize(options.size);
    engine::Screen::SetSize(window.width, window.height);

    // Outside the world, a display paints only when it is asked to.
    std::shared_ptr<engine::Display> idle;
    // Stays empty when neither rendering nor a folder for shots is asked for.
    engine::Ref<engine::Display> display;
    if (options.render) {
        display = session.game().world().Install<engine::Display>(window);
    } else if (!options.shots.empty()) {
        idle = std::make_shared<engine::Display>(window);
        display = *idle;
    }

    // Holding `idle` keeps a display outside the world alive as long as the capture. A folder
    // implies that one of the branches above has set `display`, so the folder check must come
    // first.
    const Capture capture = [idle, display, folder = options.shots](const std::string& name) {
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
            display->Capture().SavePng(folder / (name + ".png"));
        }
    };
    language.AddVerb("shot", [capture](const engine::Value& value) {
        if (std::filesystem::path(value.AsText()).has_parent_path()) {
            value.Fail("expected a name without folders");
        }
        return [capture, name = value.AsText()](Session& /*session*/) { capture(name); };
    });
    return capture;
}

}  // namespace playtest
