/*
 * Keeps three faders per group and works out their values on demand from the clock, so a
 * transition needs no update per frame. OnLoaded checks the names and fills the faders,
 * TransitionTo gives them new ends, and SetFloat pins a single one. Current is where these meet: a
 * pinned value wins over any transition. It gives a group's own value and does not combine it with
 * the parent's.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

std::array<float, 3> Targets(const AudioMixer::Group& group, const AudioMixer::Settings& settings) {
    // The order has to match Parameter, whose values index both this array and the faders.
    return {settings.volume.value_or(group.volume), settings.lowpass.value_or(group.lowpass),
            settings.highpass.value_or(group.highpass)};
}

}  // namespace

void AudioMixer::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("volume", &Settings::volume).Field("lowpass", &Settings::lowpass).Field("highpass", &Settings::highpass);
}

void AudioMixer::Group::Describe(TypeBuilder<Group>& type) {
    type.Field("name", &Group::name)
        .Field("parent", &Group::parent)
        .Field("volume", &Group::volume)
        .Field("lowpass", &Group::lowpass)
        .Field("highpass", &Group::highpass);
}

void AudioMixer::Exposed::Describe(TypeBuilder<Exposed>& type) {
    type.Field("group", &Exposed::group).Field("parameter", &Exposed::parameter);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups)
        .Field("snapshots", &AudioMixer::snapshots)
        .Field("exposed", &AudioMixer::exposed);
}

void AudioMixer::OnLoaded() {
    for (const Group& group : groups) {
        // m_faders grows by one per group, so its size is the index of the group at hand. IndexOf
        // finds the first of a name: in Master, World, Master the third group has index 2 but is
        // found at 0, and fails. A parent must be found at a smaller index, which also rules out
        // cycles.
        if (IndexOf(group.name) != m_faders.size() ||
            (!group.parent.empty() && IndexOf(group.parent) >= m_faders.size())) {
            Fail("The group \"{}\" must be listed once, and after its parent.", group.name);
        }
        std::ranges::transform(Targets(group, {}), m_faders.emplace_back().begin(), [](float value) {
            // Equal ends make the group's own value hold before any transition.
            return Fader{value, value};
        });
    }
    for (const auto& [snapshot, changes] : snapshots) {
        for (const auto& [group, settings] : changes) {
            // Called only because it throws for an unknown group, as is the one for the exposed
            // parameters below.
            IndexOf(group);
        }
    }
    for (const auto& [name, parameter] : exposed) {
        IndexOf(parameter.group);
    }
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto found = snapshots.find(snapshot);
    if (found == snapshots.end()) {
        Fail("The mixer \"{}\" has no snapshot \"{}\".", name(), snapshot);
    }
    for (std::size_t group = 0; group < m_faders.size(); ++group) {
        const auto settings = found->second.find(groups[group].name);
        // A group that the snapshot does not mention moves back to its own settings; it does not
        // stay where the last snapshot left it.
        const auto targets = Targets(groups[group], settings != found->second.end() ? settings->second : Settings{});
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Reading the present value lets a new transition start smoothly in the middle of an
            // old one. The start and duration must be replaced only after this loop, since Current
            // still measures the old transition by them.
            m_faders[group][i].from = Current(group, static_cast<Parameter>(i));
            m_faders[group][i].to = targets[i];
        }
    }
    m_transitionStart = Clock::PreciseNow();
    m_transitionTime = seconds;
}

void AudioMixer::SetFloat(std::string_view name, float value) {
    const auto& [group, parameter] = FindExposed(name);
    if (!std::isfinite(value)) {
        Fail("The mixer parameter \"{}\" cannot be {}.", name, value);
    }
    // Nothing in this class empties `taken` again, so the parameter stays with the code that set
    // it. Later transitions still update its ends, but Current passes over them.
    m_faders.at(IndexOf(group))[static_cast<std::size_t>(parameter)].taken = value;
}

float AudioMixer::GetFloat(std::string_view name) const {
    const auto& [group, parameter] = FindExposed(name);
    return Current(IndexOf(group), parameter);
}

std::vector<std::string> AudioMixer::FindGroups(std::string_view path) const {
    std::vector<std::string> names;
    for (const Group& group : groups) {
        // The match may lie anywhere in the path, so "World" also finds the groups below World,
        // and an empty path finds all groups.
        if (PathOf(group).find(path) != std::string::npos) {
            names.push_back(group.name);
        }
    }
    return names;
}

std::size_t AudioMixer::IndexOf(std::string_view group) const {
    const auto found = std::ranges::find(groups, group, &Group::name);
    if (found == groups.end()) {
        Fail("The mixer \"{}\" has no group \"{}\".", name(), group);
    }
    return static_cast<std::size_t>(found - groups.begin());
}

float AudioMixer::Current(std::size_t group, Parameter parameter) const {
    const auto& [from, to, taken] = m_faders.at(group)[static_cast<std::size_t>(parameter)];
    const auto elapsed = std::max(0.0F, static_cast<float>(Clock::PreciseNow() - m_transitionStart));
    // A duration of zero or less ends here at once, which also keeps the division below from
    // dividing by zero.
    if (taken || elapsed >= m_transitionTime) {
        return taken.value_or(to);
    }
    const float progress = elapsed / m_transitionTime;
    if (parameter == Parameter::Volume) {
        return Lerp(from, to, progress);
    }
    // A cut-off is heard in octaves.
    const auto octaves = [](float hertz) { return std::log2(std::max(hertz, kOpenHighpass)); };
    // Halfway from 22000 to 220 hertz this gives 2200, where a plain blend would give 11110.
    // Raising low values to kOpenHighpass keeps the logarithm finite for a cut-off of 0.
    return std::exp2(Lerp(octaves(from), octaves(to), progress));
}

const AudioMixer::Exposed& AudioMixer::FindExposed(std::string_view name) const {
    const auto found = exposed.find(name);
    if (found == exposed.end()) {
        Fail("The mixer \"{}\" exposes no parameter \"{}\".", this->name(), name);
    }
    return found->second;
}

std::string AudioMixer::PathOf(const Group& group) const {
    // The recursion ends because OnLoaded accepts only parents that are listed earlier.
    return group.parent.empty() ? group.name : PathOf(groups[IndexOf(group.parent)]) + "/" + group.name;
}

}  // namespace engine
