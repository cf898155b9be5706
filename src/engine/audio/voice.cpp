/*
 * Plays one clip from a fractional position, resampled to the mix rate. Follow and SetGain take in
 * what the source wants, Mix adds the block's sound without moving the stored position, and
 * Advance then moves it, heard or not. Start and end are on the audio clock, while position and
 * length count the clip's own frames.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

/// In frames: short enough to leave a clip's attack and the gun's joints whole, long enough not to click.
constexpr float kEdge = 0.001F * kMixRate;
constexpr std::int64_t kStopFade = kMixRate / 100;

constexpr float kGlidePerFrame = 1 / (0.008F * kMixRate);
constexpr float kInaudible = 1e-5F;
constexpr float kHighestPitch = 8;

}  // namespace

Voice::Voice(AudioSource& source, AudioClip& clip, Kind kind, std::int64_t start)
    : m_source(source),
      m_clip(clip),
      m_kind(kind),
      m_start(start),
      m_length(static_cast<std::int64_t>(clip.pcm().frames())) {
    SetPitch(source.pitch);
}

void Voice::Stop(std::int64_t now) {
    // A voice stopped before its start ends at once and is never heard. The minimum matters
    // because Follow stops a silenced voice again in each block: stopped at 1000 it ends at 1480,
    // and a second call at 1200 must not prolong the fade.
    m_end = std::min(m_end, now <= m_start ? now : now + kStopFade);
}

void Voice::Follow(std::int64_t now) {
    if (!m_clip || !m_source || !m_source->activeAndEnabled()) {
        Stop(now);
    } else if (m_kind == Kind::Main && !stopped()) {
        SetPitch(m_source->pitch);
        m_loops = m_source->loop;
    }
}

void Voice::SetPitch(float pitch) {
    // A 44100 Hz clip at pitch 1 moves 0.91875 of its frames per mixed frame. A pitch that is
    // zero, negative or not a number holds the position still.
    m_speed = static_cast<double>(pitch > 0 ? std::min(pitch, kHighestPitch) : 0) * m_clip->pcm().rate / kMixRate;
}

void Voice::SetGain(const Vec2& gain) {
    // A gain that is not finite must not get in, as the glide starts from its own last value and
    // would never recover.
    m_wantedGain = std::isfinite(gain.x + gain.y) ? gain : Vec2{};
}

void Voice::Mix(std::span<Vec2> frames, const AudioBlock& block) {
    // On the first mix there is no earlier gain, so the voice starts at the wanted level and only
    // the short edge fades it in.
    Vec2 gain = m_gain.value_or(m_wantedGain);
    if (!m_clip || glm::length(gain) + glm::length(m_wantedGain) < kInaudible) {
        m_gain = m_wantedGain;
        return;
    }
    const Pcm& pcm = m_clip->pcm();
    const auto length = static_cast<double>(m_length);
    double position = m_position;
    for (std::int64_t time = std::max(block.begin, m_start); time < std::min(block.end, m_end); ++time) {
        const float sinceStart = static_cast<float>(time - m_start + 1) / kEdge;
        const float untilStop = static_cast<float>(m_end - time) / kStopFade;
        const float untilEnd = m_loops ? 1 : static_cast<float>(length - position) / kEdge;
        // The lowest of the three ramps wins. A looping voice has no ramp at the clip's end, so
        // the joint is played at full level.
        const float level = Clamp01(std::min({sinceStart, untilStop, untilEnd}));
        gain += (m_wantedGain - gain) * kGlidePerFrame;
        frames[static_cast<std::size_t>(time - block.begin)] += Interpolate(pcm, position) * gain * level;
        position += m_speed;
        if (m_loops && position >= length) {
            position -= length;
        }
    }
    m_gain = gain;
}

void Voice::Advance(const AudioBlock& block) {
    // Only the part of the block after the start counts: for a block from 1000 to 1800 and a start
    // at 1500, that is 300 frames. A start beyond the block gives none.
    m_position += m_speed * static_cast<double>(block.end - std::clamp(m_start, block.begin, block.end));
    if (m_loops && m_length > 0) {
        m_position = std::fmod(m_position, static_cast<double>(m_length));
    }
}

bool Voice::EndedBy(std::int64_t time) const {
    return time >= m_end || m_position >= static_cast<double>(m_length);
}

Vec2 Voice::Frame(const Pcm& pcm, std::int64_t index) const {
    if (index < 0 || index >= m_length) {
        if (!m_loops || m_length == 0) {
            return {};
        }
        // In a loop the frame before the first is the last one, so the curve runs smoothly across
        // the joint.
        index = (index + m_length) % m_length;
    }
    const auto first = static_cast<std::size_t>(index * pcm.channels);
    // With one channel the second index equals the first, so both ears get the same sample.
    return {pcm.samples[first], pcm.samples[first + static_cast<std::size_t>(pcm.channels) - 1]};
}

/// A cubic through the four nearest frames.
Vec2 Voice::Interpolate(const Pcm& pcm, double position) const {
    const auto index = static_cast<std::int64_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const Vec2 a = Frame(pcm, index - 1);
    const Vec2 b = Frame(pcm, index);
    const Vec2 c = Frame(pcm, index + 1);
    const Vec2 d = Frame(pcm, index + 2);
    const Vec2 bend = 2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a);
    // The curve passes through b at t = 0 and c at t = 1, and its slope at b is half of c - a, so
    // neighbouring stretches meet without a kink.
    return (b + 0.5F * t * (c - a + t * bend)) * (1 / kFullScale);
}

}  // namespace engine
