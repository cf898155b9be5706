/*
 * Keeps the list of playing voices and moves them along the audio clock, which counts frames. In
 * the Sound stage, Run turns the time since the last run into a block, lets the voices follow
 * their sources, mixes them through the desk if there is an output, advances them and drops those
 * that have ended. Start and Stop change the list between runs, and their times are measured
 * against the end of the last block.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/content/catalog.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A burst of hits would otherwise pile up into one roar.
constexpr int kOneShotsPerSource = 6;

/// How far to one side a source can seem to be. Nothing is ever heard in one ear alone.
constexpr float kWidestPan = 0.8F;

// A fading voice does not match, so it neither takes up one of its source's places nor counts as
// playing.
bool Plays(const Voice& voice, const AudioSource& source) {
    return voice.source().instanceId() == source.instanceId() && !voice.stopped();
}

Vec2 Gain(const AudioSource& source, const Ref<Node>& ears) {
    const float volume = std::max(source.volume, 0.0F);
    if (!source.spatial || !ears) {
        return Vec2(volume);
    }
    const Vec3 offset = source.node().position() - ears->position();
    // The lower bound keeps the divisions below from dividing by zero. Within minDistance the
    // divisor stays fixed, so the pan narrows to the centre as the source reaches the ears.
    const float distance = std::max({glm::length(offset), source.minDistance, 1e-3F});
    // With distances of 30 and 3000, a source 2250 away gets 30 / 2250 from the first factor and
    // 0.5 from the second, which fades it out over the outer half of the range.
    const float rollOff =
        source.minDistance / distance * InverseLerp(source.maxDistance, source.maxDistance / 2, distance);
    const float pan = kWidestPan * glm::dot(offset, ears->right()) / distance;
    // The squares of the two gains add up to the same sum at any pan. Fully to the right, the pan
    // is 0.8 and the gains are about 0.45 and 1.34.
    return volume * rollOff * glm::sqrt(Vec2(1 - pan, 1 + pan));
}

void Route(Voice& voice, const Ref<Node>& ears) {
    const AudioSource& source = *voice.source();
    // The lookup comes before either member is set, so if it throws, the voice keeps a mixer and
    // group that belong together.
    voice.group = source.mixer ? source.mixer->IndexOf(source.group) : 0;
    voice.mixer = source.mixer;
    voice.SetGain(Gain(source, ears));
}

}  // namespace

void InstallAudio(World& world, Catalog& catalog) {
    world.Install<AudioSystem>();
    catalog.Add<AudioListener, AudioMixer, AudioSource>();
    catalog.AddAssetFormat<AudioClip>(".wav", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
        return std::make_unique<AudioClip>(ReadWav(file));
    });
}

void AudioSystem::Run(Stage stage) {
    if (stage != Stage::Sound) {
        return;
    }
    // The end is rounded from the absolute time rather than from a frame's length, so rounding
    // errors do not add up.
    const AudioBlock block{m_now, std::llround(Clock::PreciseNow() * kMixRate)};
    for (Voice& voice : m_voices) {
        voice.Follow(m_now);
    }
    if (m_output) {
        Mix(block);
    }
    // Mix reads each voice's position as of the block's start, so the voices may move on only
    // after it.
    for (Voice& voice : m_voices) {
        voice.Advance(block);
    }
    m_now = block.end;
    std::erase_if(m_voices, [this](const Voice& voice) { return voice.EndedBy(m_now); });
}

void AudioSystem::Start(AudioSource& source, AudioClip& clip, Voice::Kind kind, double time) {
    if (source.mixer) {
        source.mixer->IndexOf(source.group);
    }
    // Counting from the newest, five one-shots are left and older ones stopped, which makes six
    // with the new one. For a Main voice there is no room, so the earlier one is stopped.
    int room = kind == Voice::Kind::OneShot ? kOneShotsPerSource - 1 : 0;
    for (auto voice = m_voices.rbegin(); voice != m_voices.rend(); ++voice) {
        if (Plays(*voice, source) && voice->kind() == kind && --room < 0) {
            voice->Stop(m_now);
        }
    }
    m_voices.emplace_back(source, clip, kind, std::max<std::int64_t>(m_now, std::llround(time * kMixRate)));
}

void AudioSystem::Stop(const AudioSource& source) {
    for (Voice& voice : m_voices) {
        if (Plays(voice, source)) {
            voice.Stop(m_now);
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(m_voices, [&](const Voice& voice) { return Plays(voice, source); });
}

void AudioSystem::Mix(const AudioBlock& block) {
    const Ref<Node> ears = Ears();
    m_desk.Begin(static_cast<std::size_t>(block.end - block.begin));
    for (Voice& voice : m_voices) {
        if (!voice.stopped()) {
            Guarded([&] { Route(voice, ears); });
        }
        voice.Mix(m_desk.Input(voice.mixer, voice.group), block);
    }
    m_output->Write(m_desk.Finish());
}

Ref<Node> AudioSystem::Ears() const {
    if (!m_listeners.empty()) {
        // The listener added last is the one that hears; when it is removed, the one before it
        // takes over.
        return m_listeners.back();
    }
    const Ref<Camera> camera = Camera::Main();
    return camera ? &camera->node() : nullptr;
}

}  // namespace engine
