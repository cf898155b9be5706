#pragma once

#include <functional>
#include <map>

#include "playtest/session.h"

namespace playtest {

/// A step did not hold.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Does one step of a script, running as many frames as that takes. Throws a Failure when it does not hold.
using Action = std::function<void(Session&)>;

/// Says what is the case instead, or nothing when the condition holds.
using Condition = std::function<std::optional<std::string>(Session&)>;

/// The words that scripts can use. A whole script is read before any of it runs, so a mistake in it shows at once.
class Language {
public:
    /// Reads the value of a step `- verb: value`.
    using VerbReader = std::function<Action(const engine::Value&)>;

    /// Reads a map that has the condition's key, and perhaps the `within` of an `until`.
    using ConditionReader = std::function<Condition(const engine::Value&)>;

    void AddVerb(const std::string& verb, VerbReader reader) { m_verbs.emplace(verb, std::move(reader)); }
    void AddCondition(const std::string& key, ConditionReader reader) { m_conditions.emplace(key, std::move(reader)); }

    /// A failure names the step's file and line.
    Action ReadSteps(const engine::Value& list) const;

    /// The first key of the map chooses the kind of condition.
    Condition ReadCondition(const engine::Value& map) const;

private:
    std::map<std::string, VerbReader> m_verbs;
    std::map<std::string, ConditionReader> m_conditions;
};

/// wait, until, expect, repeat, if, frameRate, stall, mark, include and expectError; scene, active, setting,
/// quitting, played, near, not and anyOf.
void AddBasicWords(Language& language);

/// Writes a picture of the screen under that name into the folder of --shots, if there is one.
using Capture = std::function<void(const std::string& name)>;

/// shot. It also gives the session the screen and the display that its options ask for.
Capture AddPictureWords(Language& language, Session& session);

/// tap, hold, drag, press, move, release, monkey, gamepad, wheel and gyro; touchable. With `touchScreen`, every
/// finger reaches the game as SDL's touch events, as on a phone, rather than straight through the Input service.
void AddInputWords(Language& language, bool touchScreen);

/// The conditions label and visible.
void AddScreenWords(Language& language);

/// signal; signalled, players, aircraft, shotDown and computerPilotsSteering.
void AddOnlineWords(Language& language);

/// The condition ledger.
void AddLedgerWords(Language& language);

/// The conditions heading and gauge, about the aircraft that is tagged Player.
void AddPlayerWords(Language& language);

}  // namespace playtest
