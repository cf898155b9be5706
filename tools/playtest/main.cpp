/*
 * Plays one script from start to end and turns the outcome into the exit code. Play creates the
 * session, teaches the language its words, reads the steps, starts the game and runs them, then
 * writes the report and the sound. A step that does not hold is kept as text until those are
 * written, while other exceptions go on to main and end the run with 2.
 */
#include <cstdio>
#include <fstream>

#include "engine/audio/audio_recording.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/settings.h"
#include "engine/scene/application.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::Service;
using engine::Value;

constexpr int kHeld = 0;
constexpr int kDidNotHold = 1;
constexpr int kCannotLoad = 2;

/// As if an earlier run of this version had stored them.
void StoreSettings(const Value& values) {
    auto& settings = Service<engine::Settings>();
    settings.SetInt(Service<engine::Application>().version(), 1);
    for (const auto& [key, value] : values.entries()) {
        if (value.isNumber()) {
            settings.SetInt(key, value.AsInt());
        } else {
            settings.SetString(key, value.AsText());
        }
    }
}

void StartGame(Session& session, const Value& script) {
    // Stored before Start, so that they are in place when the game starts.
    if (const Value* settings = script.Find("settings")) {
        StoreSettings(*settings);
    }
    std::vector<std::string> scenes;
    if (const Value* start = script.Find("start")) {
        for (const Value& scene : start->items()) {
            scenes.push_back(scene.AsText());
        }
    }
    session.game().Start(scenes);
}

void WriteReport(Session& session, const std::filesystem::path& file) {
    // A bare name such as report.json has an empty parent path; absolute() puts the working folder
    // there.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The endl flushes, so a write that fails only at that point is still seen by this test.
    if (!(std::ofstream(file) << WriteJson(session.Report()) << std::endl)) {
        engine::Fail("{}: cannot be written", file.string());
    }
}

int Play(const Options& options) {
    const Value script = engine::LoadYaml(options.script);
    script.AllowKeys({"settings", "start", "steps", "touch-screen"});
    Session session(options);
    const auto recording = options.sound.empty() ? nullptr : std::make_shared<engine::AudioRecording>();
    Service<engine::AudioSystem>().SetOutput(recording);
    Language language;
    AddBasicWords(language);
    const Capture capture = AddPictureWords(language, session);
    const Value* touchScreen = script.Find("touch-screen");
    AddInputWords(language, touchScreen != nullptr && touchScreen->AsBool());
    AddScreenWords(language);
    AddOnlineWords(language);
    AddLedgerWords(language);
    AddPlayerWords(language);
    // Comes after all the words are added, since a step is read by the verb that was added under
    // its name.
    const Action steps = language.ReadSteps(script["steps"]);
    StartGame(session, script);

    std::string failure;
    try {
        steps(session);
    } catch (const Failure& step) {
        failure = step.what();
        capture("failure");
    }
    // Logged errors fail a run whose steps all held; after a failed step, that step's message is
    // the one kept.
    if (failure.empty() && !session.errors().empty()) {
        failure = fmt::format("{} errors were logged, the first: {}", session.errors().size(), session.errors()[0]);
    }
    if (!options.report.empty()) {
        WriteReport(session, options.report);
    }
    if (recording) {
        std::filesystem::create_directories(std::filesystem::absolute(options.sound).parent_path());
        engine::WriteWav(options.sound, recording->pcm());
    }
    if (failure.empty()) {
        return kHeld;
    }
    std::fprintf(stderr, "%s\n", failure.c_str());
    // A step may fail just because some content was refused, so that case gives 2 and not 1. It is
    // asked only once there is a failure.
    return Service<engine::Content>().hasRefusedAny() ? kCannotLoad : kDidNotHold;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    try {
        return playtest::Play(playtest::ReadCommandLine(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return playtest::kCannotLoad;
    }
}
