/*
 * Sums the voices' sound through trees of buses and limits the result. A block runs from Begin,
 * which clears the buffers, through calls to Input, whose spans the voices add to, to Finish,
 * which folds the buses into the sum. Racks are made when a mixer is first used and kept between
 * blocks, so that filters and glides carry on where they left off.
 */
#include "engine/audio/mixing_desk.h"

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

constexpr std::size_t kFramesPerTuning = 16;
constexpr float kGlidePerFrame = 1 / (0.015F * kMixRate);

constexpr float kCeiling = 0.95F;
constexpr float kAttackPerFrame = 1 / (0.003F * kMixRate);
constexpr float kRecoveryPerFrame = 1 / (0.2F * kMixRate);

Vec3 Parameters(const AudioMixer& mixer, std::size_t group) {
    using enum AudioMixer::Parameter;
    const auto cutoff = [&](AudioMixer::Parameter filter) {
        return Clamp(mixer.Current(group, filter), AudioMixer::kOpenHighpass, AudioMixer::kOpenLowpass);
    };
    // The volume's range of -120 to 20 decibels allows gains from 0.000001 to 10.
    return {DecibelsToGain(Clamp(mixer.Current(group, Volume), -120, 20)), cutoff(Lowpass), cutoff(Highpass)};
}

}  // namespace

void MixingDesk::Begin(std::size_t frames) {
    std::erase_if(m_racks, [](const Rack& rack) { return !rack.mixer; });
    m_sum.assign(frames, {});
    for (Rack& rack : m_racks) {
        for (Bus& bus : rack.buses) {
            bus.frames.assign(frames, {});
        }
    }
}

std::span<Vec2> MixingDesk::Input(const Ref<AudioMixer>& mixer, std::size_t group) {
    return mixer ? RackOf(mixer).buses.at(group).frames : m_sum;
}

std::span<const float> MixingDesk::Finish() {
    // Going backwards, a bus has gathered all its children before it is passed on itself. In the
    // other order a child's sound would arrive after its parent was mixed, and the next Begin
    // would clear it.
    for (auto& [mixer, buses] : m_racks) {
        // Children are listed after their parents.
        for (std::size_t group = buses.size(); group-- > 0;) {
            const std::string& parent = mixer->groups[group].parent;
            buses[group].MixInto(parent.empty() ? m_sum : buses[mixer->IndexOf(parent)].frames,
                                 Parameters(*mixer, group));
        }
    }
    Limit();
    return m_output;
}

MixingDesk::Rack& MixingDesk::RackOf(const Ref<AudioMixer>& mixer) {
    if (const auto found = std::ranges::find(m_racks, mixer, &Rack::mixer); found != m_racks.end()) {
        return *found;
    }
    Rack rack{mixer};
    for (std::size_t group = 0; group < mixer->groups.size(); ++group) {
        // A new bus starts at the group's present parameters, so its first sound does not glide in
        // from zero. Its buffer is sized here because Begin has already run for this block.
        rack.buses.push_back({std::vector<Vec2>(m_sum.size()), Parameters(*mixer, group)});
    }
    return m_racks.emplace_back(std::move(rack));
}

void MixingDesk::Bus::MixInto(std::span<Vec2> parent, const Vec3& wanted) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Each frame covers 1/720 of the remaining gap, so about 63 percent of a jump is made in
        // 15 ms.
        parameters += (wanted - parameters) * kGlidePerFrame;
        // Tuning takes a tangent for each filter, so the cut-offs are renewed every 16 frames
        // while the gain moves at each one.
        if (i % kFramesPerTuning == 0) {
            for (const std::size_t ear : {0U, 1U}) {
                lowpass[ear].Tune(parameters.y, kMixRate);
                highpass[ear].Tune(parameters.z, kMixRate);
            }
        }
        const Vec2 filtered{highpass[0].Process(lowpass[0].Process(frames[i].x).low).high,
                            highpass[1].Process(lowpass[1].Process(frames[i].y).low).high};
        parent[i] += filtered * parameters.x;
    }
}

/// Turns the sum down ahead of each peak that would pass the ceiling. It looks ahead only within the block, and so
/// delays nothing.
void MixingDesk::Limit() {
    m_allowedGains.resize(m_sum.size());
    float allowed = 1;
    for (std::size_t i = m_sum.size(); i-- > 0;) {
        const float peak = std::max({std::abs(m_sum[i].x), std::abs(m_sum[i].y), kCeiling});
        // Run backwards, this makes a ramp down to each peak. A peak of 1.9 allows a gain of 0.5,
        // the frame before it about 0.507, and 72 frames before it the gain may still be 1.
        m_allowedGains[i] = allowed = std::min(allowed + kAttackPerFrame, kCeiling / peak);
    }
    m_output.clear();
    for (std::size_t i = 0; i < m_sum.size(); ++i) {
        // The gain falls as fast as the ramp asks but rises by just 1/9600 of what is missing per
        // frame. It carries over to the next block, so the recovery has no steps at block borders.
        m_limiterGain = std::min(m_limiterGain + (1 - m_limiterGain) * kRecoveryPerFrame, m_allowedGains[i]);
        m_output.push_back(m_sum[i].x * m_limiterGain);
        m_output.push_back(m_sum[i].y * m_limiterGain);
    }
}

}  // namespace engine
