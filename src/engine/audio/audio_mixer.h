#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/content/type_builder.h"

namespace engine {

/// A tree of groups that sources play into, each with a volume in decibels and two filters with cut-offs in hertz.
/// Snapshots set all of these at once; code may take over those that are exposed.
class AudioMixer final : public Asset {
public:
    enum class Parameter { Volume, Lowpass, Highpass };
    friend auto EnumNames(Parameter) { return std::array{"volume", "lowpass", "highpass"}; }

    /// The cut-offs at which the filters let everything through.
    static constexpr float kOpenLowpass = 22000;
    static constexpr float kOpenHighpass = 10;

    /// What a snapshot leaves out stays as the group has it.
    struct Settings {
        std::optional<float> volume;
        std::optional<float> lowpass;
        std::optional<float> highpass;

        static void Describe(TypeBuilder<Settings>& type);
    };

    struct Group {
        std::string name;
        std::string parent;  ///< A group listed earlier, or none.
        float volume = 0;
        float lowpass = kOpenLowpass;
        float highpass = kOpenHighpass;

        static void Describe(TypeBuilder<Group>& type);
    };

    struct Exposed {
        std::string group;
        Parameter parameter = Parameter::Volume;

        static void Describe(TypeBuilder<Exposed>& type);
    };

    std::vector<Group> groups;
    std::map<std::string, std::map<std::string, Settings>, std::less<>> snapshots;
    std::map<std::string, Exposed, std::less<>> exposed;

    static void Describe(TypeBuilder<AudioMixer>& type);
    void OnLoaded() override;

    /// Moves every parameter from where it is to the snapshot. Throws when there is none of that name.
    void TransitionTo(std::string_view snapshot, float seconds);

    /// From here on snapshots leave that parameter alone. Both throw for a name that is not exposed.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// The names of the groups whose path, such as "Master/World/Jet", contains `path`.
    std::vector<std::string> FindGroups(std::string_view path) const;

    /// The place of a group in `groups`. Throws when there is none of that name.
    std::size_t IndexOf(std::string_view group) const;

    float Current(std::size_t group, Parameter parameter) const;

private:
    struct Fader {
        float from = 0;
        float to = 0;
        std::optional<float> taken;
    };

    const Exposed& FindExposed(std::string_view name) const;
    std::string PathOf(const Group& group) const;

    std::vector<std::array<Fader, 3>> m_faders;  ///< By group, then by parameter.
    double m_transitionStart = 0;
    float m_transitionTime = 0;
};

}  // namespace engine
