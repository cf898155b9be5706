/*
 * Defines the basic verbs and conditions of playtest scripts. Each word is read once into a
 * closure, so mistakes in its values surface at reading, and the closure acts on the session
 * later. A condition returns nothing when it holds and otherwise a text saying what is the case
 * instead, which becomes the message of a failure. Waiting, expecting and repeating until
 * something holds all go through one loop that runs frames between checks.
 */
#include "engine/content/plain_values.h"
#include "engine/content/scene_loader.h"
#include "engine/content/settings.h"
#include "engine/core/clock.h"
#include "engine/scene/application.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::Clock;
using engine::Service;
using engine::Value;

// Mind the direction: an empty result means success. The message is built by the caller even when
// the condition holds.
std::optional<std::string> Unless(bool holds, std::string otherwise) {
    return holds ? std::nullopt : std::optional(std::move(otherwise));
}

/// Does `action` again and again until the condition holds.
Action Until(Condition condition, double seconds, Action action) {
    // Captures by copy, because the closure runs long after the arguments are gone.
    return [=](Session& session) {
        // The time limit starts when the step runs, not when the script is read.
        const double deadline = Clock::PreciseNow() + seconds;
        // The condition is tested before the deadline, so a limit of 0 still gives it one chance,
        // and one that comes true during the last action passes.
        while (const std::optional<std::string> instead = condition(session)) {
            if (Clock::PreciseNow() >= deadline) {
                throw Failure(*instead);
            }
            const std::int64_t frame = Clock::Frame();
            action(session);
            // Runs a frame only if the action ran none. An empty action thus gets one frame a
            // round, while steps that already wait get no extra one; without this, steps that take
            // no frames would spin while the game stood still.
            if (Clock::Frame() == frame) {
                session.RunFrame();
            }
        }
    };
}

// Repeats steps either until a condition holds, with a time limit in `within`, or a fixed number
// of times. If both are given, `until` wins. The counted form adds no frames of its own, and a
// count of 0 does nothing.
Action Repeat(const Language& language, const Value& value) {
    value.AllowKeys({"times", "until", "within", "steps"});
    Action steps = language.ReadSteps(value["steps"]);
    if (const Value* until = value.Find("until")) {
        return Until(language.ReadCondition(*until), value["within"].AsNumber(), std::move(steps));
    }
    return [times = value["times"].AsInt(), steps = std::move(steps)](Session& session) {
        for (int time = 0; time < times; ++time) {
            steps(session);
        }
    };
}

Action If(const Language& language, const Value& value) {
    value.AllowKeys({"condition", "then"});
    return [condition = language.ReadCondition(value["condition"]),
            then = language.ReadSteps(value["then"])](Session& session) {
        // An empty result means that the condition holds. It is tested once, without waiting.
        if (!condition(session)) {
            then(session);
        }
    };
}

/// The steps of another file, named from the folder of this one.
Action Include(const Language& language, const Value& value) {
    // The value knows which file it came from, so the path does not depend on the working
    // directory. The other file is loaded when the word is read, not when its steps run.
    const std::filesystem::path folder = std::filesystem::path(value.where()).parent_path();
    return language.ReadSteps(engine::LoadYaml(folder / value.AsText())["steps"]);
}

// Several words capture the language by reference, so it must stay in place for as long as they
// can be called.
void AddVerbs(Language& language) {
    const Action nothing = [](Session& /*session*/) {};
    language.AddVerb("wait", [](const Value& value) {
        return [seconds = value.AsNumber()](Session& session) { session.RunSeconds(seconds); };
    });
    language.AddVerb("until", [&language, nothing](const Value& value) {
        return Until(language.ReadCondition(value), value["within"].AsNumber(), nothing);
    });
    // The same loop as `until` with no time to wait: one check, then success or failure, and no
    // frame is run.
    language.AddVerb("expect", [&language, nothing](const Value& value) {
        return Until(language.ReadCondition(value), 0, nothing);
    });
    language.AddVerb("repeat", [&language](const Value& value) { return Repeat(language, value); });
    language.AddVerb("if", [&language](const Value& value) { return If(language, value); });
    language.AddVerb("include", [&language](const Value& value) { return Include(language, value); });
    language.AddVerb("frameRate", [](const Value& value) {
        // Checked while reading, so that a bad rate is reported at its place in the script before
        // the step ever runs.
        if (value.AsNumber() <= 0) {
            value.Fail("expected a rate above 0");
        }
        return [rate = value.AsNumber()](Session& session) { session.SetFrameRate(rate); };
    });
    language.AddVerb("stall", [](const Value& value) {
        if (value.AsNumber() <= 0) {
            value.Fail("expected a length above 0");
        }
        return [seconds = value.AsNumber()](Session& session) { session.Stall(seconds); };
    });
    // Stores a measurement under a name, for the condition `near` to compare with later.
    language.AddVerb(
        "mark", [](const Value& value) { return [name = value.AsText()](Session& session) { session.Mark(name); }; });
    language.AddVerb("expectError", [](const Value& value) {
        return [text = value.AsText()](Session& session) {
            // Looks once and does not wait, so the error must have been logged before this step.
            if (!session.ForgiveError(text)) {
                throw Failure(fmt::format("no error with \"{}\" was logged", text));
            }
        };
    });
}

Condition SettingIs(const Value& map) {
    map.AllowKeys({"setting", "is", "within"});
    return [key = map["setting"].AsText(), wanted = map["is"].AsText()](Session& /*session*/) {
        const auto& settings = Service<engine::Settings>();
        // The number serves as the fallback text, so a setting without a string can be compared as
        // well. The comparison is by text: a stored 3 equals "3" but not "03".
        const std::string stored = settings.GetString(key, std::to_string(settings.GetInt(key)));
        return Unless(stored == wanted, fmt::format("the setting \"{}\" is \"{}\"", key, stored));
    };
}

/// The address sanitizer keeps freed memory back for a while, so that resident memory grows without a leak.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsHeldBack = true;
#else
constexpr bool kMemoryIsHeldBack = false;
#endif

/// `{near: MARK, percent: 5}`: live objects and resident memory are within so many percent of those at the mark.
/// Under the address sanitizer only the objects count.
Condition Near(const Value& map) {
    map.AllowKeys({"near", "percent", "within"});
    return [name = map["near"].AsText(), percent = map["percent"].AsNumber()](Session& session) {
        const Session::Measure* mark = session.FindMark(name);
        if (mark == nullptr) {
            // A missing mark counts as a condition that does not hold, rather than an error. The
            // type is spelled out because both returns of the lambda must have the same one.
            return std::optional<std::string>(fmt::format("there is no mark \"{}\"", name));
        }
        const Session::Measure now = session.MeasureNow();
        // The difference in percent of the value at the mark, in either direction: against 100,
        // both 104 and 96 are off by 4. A drop can therefore fail the condition as well as a rise.
        const auto off = [](double value, double then) { return std::abs(value - then) * 100 / then; };
        const double objects = off(static_cast<double>(now.liveObjects), static_cast<double>(mark->liveObjects));
        const double memory = off(now.residentMegabytes, mark->residentMegabytes);
        return Unless(objects <= percent && (memory <= percent || kMemoryIsHeldBack),
                      fmt::format("{} objects live in {:.1f} MB, against {} in {:.1f} MB at \"{}\"", now.liveObjects,
                                  now.residentMegabytes, mark->liveObjects, mark->residentMegabytes, name));
    };
}

Condition AnyOf(const Language& language, const Value& map) {
    std::vector<Condition> conditions;
    for (const Value& item : map["anyOf"].items()) {
        conditions.push_back(language.ReadCondition(item));
    }
    return [conditions = std::move(conditions)](Session& session) {
        // Stops at the first condition that holds, so later ones are not tested. The texts of the
        // failed ones are dropped, and an empty list never holds.
        return Unless(std::any_of(conditions.begin(), conditions.end(), [&](auto& one) { return !one(session); }),
                      "none of them holds");
    };
}

// Conditions accept the key `within` without using it, because the verb `until` reads its time
// limit from the same map.
void AddConditions(Language& language) {
    language.AddCondition("scene", [](const Value& map) {
        map.AllowKeys({"scene", "within"});
        return [name = map["scene"].AsText()](Session& /*session*/) {
            const std::vector<std::string>& loaded = Service<engine::SceneLoader>().loadedScenes();
            return Unless(std::count(loaded.begin(), loaded.end(), name) > 0, "the scene is not loaded");
        };
    });
    language.AddCondition("active", [](const Value& map) {
        map.AllowKeys({"active", "within"});
        return [path = map["active"].AsText()](Session& /*session*/) {
            return Unless(FindActiveNode(path) != nullptr, "no such node is active");
        };
    });
    language.AddCondition("quitting", [](const Value& map) {
        return [wanted = map["quitting"].AsBool()](Session& /*session*/) {
            return Unless(Service<engine::Application>().quitting() == wanted, "it is the other way round");
        };
    });
    language.AddCondition("not", [&language](const Value& map) {
        return [inner = language.ReadCondition(map["not"])](Session& session) {
            // The inner condition holds when it returns no text, so having one is what makes this
            // one hold. If the inner result is "the scene is not loaded", `not` succeeds.
            return Unless(inner(session).has_value(), "it holds");
        };
    });
    language.AddCondition("setting", SettingIs);
    language.AddCondition("played", [](const Value& map) {
        map.AllowKeys({"played", "within"});
        return [seconds = map["played"].AsNumber()](Session& /*session*/) {
            // Compares with the clock itself, not with the moment the step began: at 75 s on the
            // clock, `played: 60` holds at once, whereas `wait` would run for another 60 s.
            return Unless(Clock::PreciseNow() >= seconds,
                          fmt::format("the game has run {:.0f} s", Clock::PreciseNow()));
        };
    });
    language.AddCondition("near", Near);
    language.AddCondition("anyOf", [&language](const Value& map) { return AnyOf(language, map); });
}

}  // namespace

void AddBasicWords(Language& language) {
    AddVerbs(language);
    AddConditions(language);
}

}  // namespace playtest
