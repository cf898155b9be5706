#pragma once

#include "engine/prelude.h"

/// Stores the flag that makes runners pass over the steps of one name: `customKey`, or else its own.
class ExecutionElementSkipSetter final : public engine::Component {
public:
    enum class Mode {
        Application,  ///< Until the stored settings are wiped.
        Session,      ///< From the next setter's creation until the game is started again.
    };
    friend auto EnumNames(Mode /*mode*/) { return std::array{"Application", "Session"}; }

    Mode skip = Mode::Application;
    std::string customKey;

    static void Describe(engine::TypeBuilder<ExecutionElementSkipSetter>& type);

    void Skip();

private:
    void OnCreated() override;
    const std::string& key() const { return customKey.empty() ? name() : customKey; }

    /// One flag for all setters.
    static inline bool m_gameSession = false;
};
