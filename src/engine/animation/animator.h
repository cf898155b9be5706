#pragma once

#include <optional>

#include "engine/animation/animation_system.h"
#include "engine/animation/bound_clip.h"

namespace engine {

/// Written in a map: `Name: false`, `Name: 0.5` or `Name: trigger`.
struct AnimatorParameter {
    enum class Kind { Bool, Float, Trigger };

    std::string name;
    Kind kind = Kind::Bool;
    float value = 0;
};

/// Written `Name`, `not Name`, `Name > 0.5` or `Name < 0.5`.
struct AnimatorCondition {
    std::string parameter;
    bool above = true;
    float threshold = 0.5F;
};

void ReadPlain(const Value& value, std::vector<AnimatorParameter>& out);

/// One condition, or a list of them.
void ReadPlain(const Value& value, std::vector<AnimatorCondition>& out);

/// A state with a trigger among its conditions is entered each time that trigger fires while the others hold.
/// One without is entered when it becomes the first of its layer whose conditions all hold.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;
    std::vector<AnimatorCondition> when;
    std::vector<std::string> from;  ///< The states from which `when` leads here; any, when empty.
    std::string then;               ///< The state that follows when the clip ends.
    float fade = 0;                 ///< Seconds over which the fields are blended from what they were.
    std::string time;               ///< A float parameter that, from 0 to 1, stands in for the clip's time.
};

/// Plays clips as its parameters say. Its layers run side by side, each in one state, and begin in their first state
/// whenever it is enabled. Parameters may be set at any time and are kept; naming one that it lacks throws.
class Animator final : public Animated {
public:
    static void Describe(TypeBuilder<Animator>& type);

    std::vector<AnimatorParameter> parameters;
    std::vector<std::vector<AnimatorState>> layers;

    void SetBool(std::string_view parameter, bool value);
    void SetFloat(std::string_view parameter, float value);

    /// Triggers take effect in the next animation stage, in the order in which they were set.
    void SetTrigger(std::string_view parameter);

    bool GetBool(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;

    /// Whether any layer is in the state of that name.
    bool IsInState(std::string_view state) const;

    void CheckContent() override;
    void OnEnabled() override;

private:
    using Kind = AnimatorParameter::Kind;
    using States = std::vector<AnimatorState>;

    struct Playback {
        std::vector<BoundClip> clips;  ///< One for each state.
        std::size_t state = 0;
        std::optional<std::size_t> chosen;  ///< The state that the flags and numbers last pointed to.
        bool moving = true;
    };

    void Animate(float seconds) override;
    bool isAnimating() const override;

    void Fire(const std::string& trigger) { SetTrigger(trigger); }
    void Set(std::string_view parameter, Kind kind, float value);
    std::size_t IndexOf(std::string_view parameter, std::optional<Kind> kind = {}) const;
    std::vector<Playback> BindLayers() const;

    /// The first state that may be entered by that trigger or, with none, without any.
    std::optional<std::size_t> Choose(const States& states, std::size_t current,
                                      std::optional<std::size_t> trigger) const;
    void React(const States& states, Playback& playback) const;
    void Enter(const States& states, Playback& playback, std::size_t state) const;
    void Play(const States& states, Playback& playback, float seconds);

    std::vector<Playback> m_playbacks;
    std::vector<std::size_t> m_fired;
    bool m_changed = false;
    bool m_fresh = false;  ///< Nothing has been shown since it was enabled, so there is nothing to fade from.
};

}  // namespace engine
