/*
 * Gets spoken samples by running espeak-ng as a child process. Speak passes it the voice and the
 * text, waits through Run, then reads the WAV file it wrote, deletes that file and converts the
 * samples to floats.
 */
#include "assetgen/sounds/speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/wav.h"

namespace assetgen::sounds {
namespace {

bool Run(std::vector<std::string> command) {
    // The pointers lead into this function's own copy of the words, which has to outlive the
    // spawn. No shell is involved, so quotes and spaces in a line arrive as written.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A status of zero means a normal exit with code 0; a child ended by a signal fails too.
    return posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Samples Speak(const engine::Value& line, const engine::Value& voice, float rate, const std::filesystem::path& scratch) {
    voice.AllowKeys({"name", "pitch", "speed"});
    // After "--", a line that starts with a dash is still taken as text.
    if (!Run({"espeak-ng", "-z", "-v", voice["name"].AsText(), "-p", voice["pitch"].AsText(), "-s",
              voice["speed"].AsText(), "-w", scratch.string(), "--", line.AsText()})) {
        line.Fail("espeak-ng did not say this line; is it installed?");
    }
    const engine::Pcm spoken = engine::ReadWav(scratch);
    std::filesystem::remove(scratch);
    if (static_cast<float>(spoken.rate) != rate) {
        line.Fail("a sound with speech needs the rate {}", spoken.rate);
    }
    Samples samples;
    for (const std::int16_t sample : spoken.samples) {
        samples.push_back(sample / engine::kFullScale);
    }
    return samples;
}

}  // namespace assetgen::sounds
