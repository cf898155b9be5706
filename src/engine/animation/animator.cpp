/*
 * Runs one state machine per layer over clips bound to the animator's node. The setters only
 * record a new value or queue a trigger, mark the animator as changed and wake it. The work waits
 * for Animate, where React picks states through Choose and Enter before Play moves the current
 * clips on. With nothing changed and no layer moving, the animator is idle until a setter or
 * OnEnabled wakes it. A state's place in its layer is also the place of its bound clip, and a
 * fired trigger is kept as its place in the parameters.
 */
#include "engine/animation/animator.h"

#include "engine/content/type_builder.h"
#include "engine/core/format.h"

namespace engine {
namespace {

AnimatorCondition ReadCondition(const Value& value) {
    const std::string& text = value.AsText();
    if (text.starts_with("not ")) {
        // The threshold stays at its default of 0.5, so "not Name" holds for a flag stored as 0
        // and fails for one stored as 1.
        return {text.substr(4), false};
    }
    // npos is the largest size_t, so the minimum is whichever sign was found. In "Blend > 0.5" it
    // is 5: the name is the first 5 characters, the sign stands at 6 and the number starts at 8.
    const std::size_t sign = std::min(text.find(" > "), text.find(" < "));
    if (sign == std::string::npos) {
        return {text};
    }
    AnimatorCondition condition{text.substr(0, sign), text[sign + 1] == '>'};
    const std::optional<float> threshold = ParseWhole<float>(std::string_view(text).substr(sign + 3));
    if (!threshold) {
        value.Fail("expected a condition such as \"Blend > 0.5\"");
    }
    condition.threshold = *threshold;
    return condition;
}

std::size_t StateIndex(const std::vector<AnimatorState>& states, const std::string& name) {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end()) {
        Fail("the layer has no state \"{}\"", name);
    }
    return static_cast<std::size_t>(found - states.begin());
}

}  // namespace

void ReadPlain(const Value& value, std::vector<AnimatorParameter>& out) {
    using Kind = AnimatorParameter::Kind;
    for (const auto& [name, initial] : value.entries()) {
        // The list is added to, not cleared, so entries already in it survive unless one of the
        // same name replaces them here. That keeps names unique, which IndexOf needs because it
        // stops at the first match.
        std::erase_if(out, [&key = name](const AnimatorParameter& parameter) { return parameter.name == key; });
        if (initial.isNumber()) {
            out.push_back({name, Kind::Float, initial.AsFloat()});
        } else if (initial.AsText() == "trigger") {
            out.push_back({name, Kind::Trigger});
        } else {
            // Flags are kept as 1 or 0 so that Choose can compare them with a threshold just as it
            // does numbers.
            out.push_back({name, Kind::Bool, initial.AsBool() ? 1.0F : 0.0F});
        }
    }
}

void ReadPlain(const Value& value, std::vector<AnimatorCondition>& out) {
    // Unlike the parameters, conditions are replaced as a whole by what is read.
    out.clear();
    for (const Value& item : value.isScalar() ? std::span(&value, 1) : std::span(value.items())) {
        out.push_back(ReadCondition(item));
    }
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("when", &AnimatorState::when)
        .Field("from", &AnimatorState::from)
        .Field("then", &AnimatorState::then)
        .Field("fade", &AnimatorState::fade)
        .Field("time", &AnimatorState::time);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("parameters", &Animator::parameters)
        .Field("layers", &Animator::layers)
        .Method("SetTrigger", &Animator::Fire);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Set(parameter, Kind::Bool, value ? 1 : 0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    Set(parameter, Kind::Float, value);
}

void Animator::SetTrigger(std::string_view parameter) {
    const std::size_t trigger = IndexOf(parameter, Kind::Trigger);
    // A trigger set again before the next stage counts once, at its latest place: A, B, A leaves
    // B, A.
    std::erase(m_fired, trigger);
    m_fired.push_back(trigger);
    m_changed = true;
    Wake();
}

bool Animator::GetBool(std::string_view parameter) const {
    return parameters[IndexOf(parameter, Kind::Bool)].value != 0;
}

float Animator::GetFloat(std::string_view parameter) const {
    return parameters[IndexOf(parameter, Kind::Float)].value;
}

bool Animator::IsInState(std::string_view state) const {
    for (std::size_t layer = 0; layer < m_playbacks.size(); ++layer) {
        if (layers[layer][m_playbacks[layer].state].name == state) {
            return true;
        }
    }
    return false;
}

void Animator::CheckContent() {
    // The result is dropped; binding is done here only because it throws on an empty layer or on a
    // clip that does not fit the node. The lookups below are likewise made for their failures
    // alone.
    BindLayers();
    for (const States& states : layers) {
        for (const AnimatorState& state : states) {
            for (const AnimatorCondition& condition : state.when) {
                IndexOf(condition.parameter);
            }
            for (const std::string& origin : state.from) {
                StateIndex(states, origin);
            }
            if (!state.then.empty()) {
                StateIndex(states, state.then);
            }
            if (!state.time.empty()) {
                IndexOf(state.time, Kind::Float);
            }
        }
    }
}

void Animator::OnEnabled() {
    // Binding happens on the first enabling only; later ones reuse the clips and just return each
    // layer to state 0.
    if (m_playbacks.empty()) {
        m_playbacks = BindLayers();
    }
    // This must be set before Enter, which reads it to leave out the fade.
    m_fresh = true;
    m_changed = true;
    for (std::size_t layer = 0; layer < m_playbacks.size(); ++layer) {
        // Forgetting the last choice lets a state whose conditions already hold be entered again
        // in the next animation stage.
        m_playbacks[layer].chosen.reset();
        Enter(layers[layer], m_playbacks[layer], 0);
    }
    Wake();
}

void Animator::Animate(float seconds) {
    // The flag is taken down before the work, so a change made during this frame, such as Play
    // following `then`, is still up for the next one.
    if (std::exchange(m_changed, false)) {
        for (std::size_t layer = 0; layer < m_playbacks.size(); ++layer) {
            if (m_fresh) {
                // The first state is the rest pose, also of the fields that a state entered right away does not key.
                m_playbacks[layer].clips.front().Apply();
            }
            React(layers[layer], m_playbacks[layer]);
        }
        // Cleared only after the loop, because each layer has to see the same triggers.
        m_fired.clear();
    }
    // React still runs as fresh, so a state that it enters at once appears without a fade. From
    // here on Enter uses the state's own fade.
    m_fresh = false;
    for (std::size_t layer = 0; layer < m_playbacks.size(); ++layer) {
        if (m_playbacks[layer].moving) {
            Play(layers[layer], m_playbacks[layer], seconds);
        }
    }
}

bool Animator::isAnimating() const {
    return m_changed || std::ranges::any_of(m_playbacks, &Playback::moving);
}

void Animator::Set(std::string_view parameter, Kind kind, float value) {
    // Setting the value that is already there changes nothing and wakes nobody, so callers may set
    // a parameter every frame.
    if (std::exchange(parameters[IndexOf(parameter, kind)].value, value) != value) {
        m_changed = true;
        Wake();
    }
}

std::size_t Animator::IndexOf(std::string_view parameter, std::optional<Kind> kind) const {
    const auto found = std::ranges::find(parameters, parameter, &AnimatorParameter::name);
    if (found == parameters.end()) {
        Fail(R"(The animator of "{}" has no parameter "{}".)", name(), parameter);
    }
    if (kind && found->kind != *kind) {
        Fail(R"(The parameter "{}" of "{}" is of another kind.)", parameter, name());
    }
    return static_cast<std::size_t>(found - parameters.begin());
}

std::vector<Animator::Playback> Animator::BindLayers() const {
    std::vector<Playback> playbacks;
    for (const States& states : layers) {
        if (states.empty()) {
            Fail("a layer needs a state");
        }
        Playback& playback = playbacks.emplace_back();
        for (const AnimatorState& state : states) {
            // One clip is added per state, in order, so that a state's index also finds its clip.
            playback.clips.emplace_back(state.clip, node());
        }
    }
    return playbacks;
}

std::optional<std::size_t> Animator::Choose(const States& states, std::size_t current,
                                            std::optional<std::size_t> trigger) const {
    // With no trigger given the optional is empty and equals no index, so a state that asks for a
    // trigger can never be chosen by flags and numbers alone.
    const auto isTrigger = [&](const AnimatorCondition& condition) { return IndexOf(condition.parameter) == trigger; };
    const auto holds = [&](const AnimatorCondition& condition) {
        const AnimatorParameter& parameter = parameters[IndexOf(condition.parameter)];
        if (parameter.kind == Kind::Trigger) {
            return isTrigger(condition);
        }
        return condition.above ? parameter.value > condition.threshold : parameter.value < condition.threshold;
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& state = states[i];
        // Without a trigger the current state may stay chosen even if `from` does not list it.
        // With one, re-entering the current state has to be allowed by `from` like any other move.
        const bool staysPut = !trigger && i == current;
        const bool reachable =
            staysPut || state.from.empty() || std::ranges::count(state.from, states[current].name) > 0;
        // A state without conditions is never chosen here; it is reached as the first of its layer
        // or through another state's `then`. When a trigger is given, the state must also name
        // that trigger, or its flags alone would let it in.
        if (reachable && !state.when.empty() && std::ranges::all_of(state.when, holds) &&
            (!trigger || std::ranges::any_of(state.when, isTrigger))) {
            return i;
        }
    }
    return {};
}

void Animator::React(const States& states, Playback& playback) const {
    const std::optional<std::size_t> chosen = Choose(states, playback.state, {});
    // Only a change of choice enters a state. If state 1 has no `from` and its `then` leads to
    // state 0 while its condition still holds, the choice is 1 again and the layer stays in 0.
    if (std::exchange(playback.chosen, chosen) != chosen && chosen && *chosen != playback.state) {
        Enter(states, playback, *chosen);
    }
    // Each trigger is judged from the state that the one before it led to, so two in one frame can
    // take two steps.
    for (const std::size_t trigger : m_fired) {
        if (const std::optional<std::size_t> next = Choose(states, playback.state, trigger)) {
            Enter(states, playback, *next);
        }
    }
    // Play stops a state driven by a parameter once its fade is over. Any later change has to set
    // it moving again, or the new value would not be shown.
    playback.moving = playback.moving || !states[playback.state].time.empty();
}

void Animator::Enter(const States& states, Playback& playback, std::size_t state) const {
    playback.state = state;
    playback.moving = true;
    playback.clips[state].Rewind(m_fresh ? 0 : states[state].fade);
}

void Animator::Play(const States& states, Playback& playback, float seconds) {
    const AnimatorState& state = states[playback.state];
    BoundClip& clip = playback.clips[playback.state];
    // The parameter gives the position, so such a state never ends by itself and its `then` is not
    // followed.
    if (!state.time.empty()) {
        clip.Scrub(GetFloat(state.time), seconds);
        playback.moving = clip.fading();
        return;
    }
    clip.Advance(seconds);
    playback.moving = !clip.finished();
    if (clip.finished() && !state.then.empty()) {
        Enter(states, playback, StateIndex(states, state.then));
        // Choices depend on the current state through `from`, so they must be made anew in the
        // next frame.
        m_changed = true;
    }
}

}  // namespace engine
