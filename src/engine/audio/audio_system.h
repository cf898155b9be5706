#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/mixing_desk.h"
#include "engine/audio/voice.h"
#include "engine/scene/system.h"

namespace engine {

class Catalog;
class World;

void InstallAudio(World& world, Catalog& catalog);

/// Plays as much sound in each frame as the frame is long. Without an output it only moves its voices on, so nothing
/// that the game can see depends on a sound card.
class AudioSystem final : public System {
public:
    /// The audio clock, in seconds: the time at which a sound that is played now begins.
    double time() const { return static_cast<double>(m_now) / kMixRate; }

    /// Null for none.
    void SetOutput(std::shared_ptr<AudioOutput> output) { m_output = std::move(output); }

    void Run(Stage stage) override;

    // For sources and listeners.
    void Start(AudioSource& source, AudioClip& clip, Voice::Kind kind, double time);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void AddListener(Node& ears) { m_listeners.emplace_back(ears); }
    void RemoveListener(Node& ears) { std::erase(m_listeners, Ref<Node>(ears)); }

private:
    void Mix(const AudioBlock& block);
    Ref<Node> Ears() const;

    std::int64_t m_now = 0;
    std::vector<Voice> m_voices;  ///< Oldest first.
    std::vector<Ref<Node>> m_listeners;
    std::shared_ptr<AudioOutput> m_output;
    MixingDesk m_desk;
};

}  // namespace engine
