/*
 * Turns script values into closures by looking up the registered words; reading runs no step, and
 * the returned action runs them in order.
 */
#include "playtest/script.h"

namespace playtest {

Action Language::ReadSteps(const engine::Value& list) const {
    std::vector<std::pair<std::string, Action>> steps;
    for (const engine::Value& step : list.items()) {
        if (step.entries().size() != 1) {
            step.Fail("a step is one verb and its value");
        }
        const auto& [verb, value] = step.entries().front();
        const auto reader = m_verbs.find(verb);
        if (reader == m_verbs.end()) {
            step.Fail("there is no verb \"{}\"", verb);
        }
        steps.emplace_back(fmt::format("{}: {}", step.where(), verb), reader->second(value));
    }
    return [steps = std::move(steps)](Session& session) {
        for (const auto& [title, action] : steps) {
            try {
                action(session);
            } catch (const std::runtime_error& failure) {
                // The first failure ends the list. An action that itself runs a list from
                // ReadSteps gets its own title in front of the inner one, so the message reads
                // from the outer step inwards.
                throw Failure(fmt::format("{}: {}", title, failure.what()));
            }
        }
    };
}

Condition Language::ReadCondition(const engine::Value& map) const {
    // The empty map is ruled out before front() is called. The kind's key must come first:
    // `{label: Title, within: 5}` looks up `label`.
    const auto reader = map.entries().empty() ? m_conditions.end() : m_conditions.find(map.entries().front().key);
    if (reader == m_conditions.end()) {
        map.Fail("expected a condition, such as {{scene: hangar}}");
    }
    return reader->second(map);
}

}  // namespace playtest
