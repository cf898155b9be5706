#pragma once

#include "foundation/events/vorun_invoker.h"
#include "match/netplay/netplay_match.h"

/// The labels of the search screen. Each writes to the Text on its node.
namespace VorunGames::Netplay {

class NetplaySearchingMatchLabelController final : public engine::NetworkComponent {
public:
    static constexpr const char* SEARCHING_FOR_GAME = "searching-for-games";

private:
    void OnConnected() override;
};

class NetplaySearchingPlayersLabelController final : public engine::NetworkComponent {
public:
    static constexpr const char* SEARCHING_FOR_PLAYERS = "searching-for-players";

private:
    void OnJoinedRoom() override;
};

/// How long the game has been connected.
class NetplaySearchingTimerLabelController final : public engine::NetworkComponent {
public:
    float updateTime = 0.1F;

    static void Describe(engine::TypeBuilder<NetplaySearchingTimerLabelController>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override { m_invoker.Update(); }
    void OnConnected() override;
    void OnDisconnected() override;

    void OnTick() { Show(engine::Clock::Now() - m_startTime); }
    void Show(float seconds) const;

    float m_startTime = 0;
    Utils::VorunInvoker m_invoker;
};

/// A label that is written anew every `updateTime`.
class PeriodicLabel : public engine::Component {
public:
    float updateTime = 0.1F;

    static void Describe(engine::TypeBuilder<PeriodicLabel>& type);

private:
    virtual std::string CurrentText() const = 0;

    void OnCreated() override;
    void OnFrame() override { m_invoker.Update(); }
    void OnTick();

    Utils::VorunInvoker m_invoker;
};

class NetplayBattlesCountLabelController final : public PeriodicLabel {
private:
    std::string CurrentText() const override;
};

class NetplayPlayersInBattlesLabelController final : public PeriodicLabel {
private:
    std::string CurrentText() const override;
};

/// The best region that the client knows of, and until it knows one the chosen region.
class NetplayCurrentRegionLabelController final : public PeriodicLabel {
public:
    static constexpr const char* DEFAULT_REGION = "eu-dev";

private:
    std::string CurrentText() const override;
};

class NetplaySkillLabelController final : public engine::Component {
public:
    engine::Ref<NetplayMatch> match;

    static void Describe(engine::TypeBuilder<NetplaySkillLabelController>& type);

private:
    void OnCreated() override;
};

}  // namespace VorunGames::Netplay
