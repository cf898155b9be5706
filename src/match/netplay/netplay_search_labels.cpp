/*
 * Writes the labels of the search screen. The two search captions are written when their network
 * callback comes, the skill label once at creation, and the others on the ticks of an invoker. A
 * ticking label binds its tick at creation, and its frame callback has to keep updating the
 * invoker. The connection timer runs only between connecting and disconnecting, while the periodic
 * labels start at creation.
 */
#include "match/netplay/netplay_search_labels.h"

#include "engine/content/content.h"
#include "engine/content/settings.h"
#include "engine/core/format.h"
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "match/netplay/netplay_region_selector.h"

namespace VorunGames::Netplay {
namespace {

using engine::Network;
using engine::NetworkSettings;
using engine::Service;
using engine::Text;

constexpr int kDefaultRegionIndex = 1;

void ShowInCapitals(const engine::Component& label, std::string_view term) {
    label.Find<Text>()->SetText(engine::ToUpper(Service<engine::Locale>().Translate(term)));
}

}  // namespace

void NetplaySearchingMatchLabelController::OnConnected() {
    ShowInCapitals(*this, SEARCHING_FOR_GAME);
}

void NetplaySearchingPlayersLabelController::OnJoinedRoom() {
    ShowInCapitals(*this, SEARCHING_FOR_PLAYERS);
}

void NetplaySearchingTimerLabelController::Describe(engine::TypeBuilder<NetplaySearchingTimerLabelController>& type) {
    type.Field("updateTime", &NetplaySearchingTimerLabelController::updateTime);
}

void NetplaySearchingTimerLabelController::OnCreated() {
    m_invoker.onInvoke.AddListener(engine::Bind(this, &NetplaySearchingTimerLabelController::OnTick));
    // Before a connection there is no start time to count from, so the invoker stays off until
    // OnConnected.
    m_invoker.enabled = false;
}

void NetplaySearchingTimerLabelController::OnConnected() {
    m_invoker.enabled = true;
    m_startTime = engine::Clock::Now();
    // Puts the clock at zero at once, without waiting for a tick.
    Show(0);
    m_invoker.Start(updateTime);
}

void NetplaySearchingTimerLabelController::OnDisconnected() {
    m_invoker.enabled = false;
    Show(0);
}

void NetplaySearchingTimerLabelController::Show(float seconds) const {
    Find<Text>()->SetText(engine::FormatClock(seconds, 1));
}

void PeriodicLabel::Describe(engine::TypeBuilder<PeriodicLabel>& type) {
    type.Field("updateTime", &PeriodicLabel::updateTime);
}

void PeriodicLabel::OnCreated() {
    m_invoker.onInvoke.AddListener(engine::Bind(this, &PeriodicLabel::OnTick));
    m_invoker.Start(updateTime);
}

// The derived label supplies the text, so a new periodic label only has to override CurrentText.
void PeriodicLabel::OnTick() {
    Find<Text>()->SetText(CurrentText());
}

std::string NetplayBattlesCountLabelController::CurrentText() const {
    return std::to_string(Service<Network>().roomCount());
}

std::string NetplayPlayersInBattlesLabelController::CurrentText() const {
    return std::to_string(Service<Network>().onlinePlayerCount());
}

std::string NetplayCurrentRegionLabelController::CurrentText() const {
    // The stored choice comes first: at index 1 the label reads EU-DEV, whatever the summary says.
    if (Service<engine::Settings>().GetInt(NetplayRegionSelector::REGION_KEY) == kDefaultRegionIndex) {
        return engine::ToUpper(DEFAULT_REGION);
    }
    const std::string summary = Network::BestRegionSummary();
    if (summary.empty()) {
        return engine::ToUpper(Service<engine::Content>().Load<NetworkSettings>(NetworkSettings::kName)->fixedRegion);
    }
    // The region is what stands before the first semicolon: "eu;45" gives position 2 and so EU.
    // With no semicolon, find returns npos and substr keeps the whole text.
    return engine::ToUpper(summary.substr(0, summary.find(';')));
}

void NetplaySkillLabelController::Describe(engine::TypeBuilder<NetplaySkillLabelController>& type) {
    type.Field("match", &NetplaySkillLabelController::match);
}

// The level is read once, so a later change of it does not reach the label. The match reference
// has to be set by then.
void NetplaySkillLabelController::OnCreated() {
    Find<Text>()->SetText(std::to_string(match->skillLevel));
}

}  // namespace VorunGames::Netplay
