#pragma once

#include "engine/core/signal.h"
#include "engine/scene/system.h"

namespace engine {

/// What the game asks of the program around it. The program's main loop carries it out.
class Application final : public System {
public:
    explicit Application(std::string version) : m_version(std::move(version)) {}

    bool runInBackground = false;
    bool neverSleep = false;
    int targetFrameRate = 0;  ///< 0 leaves it to the display.

    Signal<std::string> onOpenUrl;

    const std::string& version() const { return m_version; }

    /// The frame still runs to its end.
    void Quit() { m_quitting = true; }
    bool quitting() const { return m_quitting; }

    void OpenUrl(const std::string& url) const { onOpenUrl.Invoke(url); }

private:
    std::string m_version;
    bool m_quitting = false;
};

}  // namespace engine
