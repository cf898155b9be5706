/*
 * Sets up a score ledger and bare aircraft to be hit, shared by the live score and reward screen
 * tests. The constructor builds the scene, Aircraft and Player add targets, and Shoot or Strike
 * sends hits through a target's HitAggregator. EndScene takes it all down, while what the ledger
 * holds in static members stays for the results screen to read.
 */
#pragma once

#include <fmt/format.h>

#include "aircraft/controls/controls_trigger.h"
#include "aircraft/damage/hit_aggregator.h"
#include "engine/net/network_view.h"
#include "engine/ui/text.h"
#include "match/results/score_processor.h"
#include "support/online_test.h"

/// The live score under a hub, and aircraft that can do nothing but be shot down.
class LedgerTest : public OnlineTest {
protected:
    using Hit = VorunGames::DamageModel::Hit;
    using Ledger = VorunGames::DamageModel::ScoreProcessor;

    // The id is kept beside the node because a Hit names its two ends by id.
    struct Target {
        engine::Ref<engine::Node> node;
        int id = 0;
    };

    LedgerTest() { BeginScene(); }

    void BeginScene() {
        m_hub = Place(R"([{name: Hub, components: [ControlsTrigger], children: [
            {name: Clock, components: [VorunGames.Matchmaker.MatchTimer: {time: 2}, ExecutionGroup: {enabled: false, executions: [".:VorunGames.Matchmaker.MatchTimer"]}]},
            {name: Live Score, template: live-score, components: [VorunGames.DamageModel.ScoreProcessor: {matchTimer: Clock}]}]}])");
    }

    void EndScene() {
        // The exchange empties the list before anything is destroyed, so a later EndScene does not
        // destroy these aircraft again.
        for (const engine::Ref<engine::Node>& aircraft : std::exchange(m_aircraft, {})) {
            engine::Destroy(aircraft);
        }
        engine::Destroy(m_hub);
        RunFrames();
    }

    static Ledger& ledger() { return Get<Ledger>("Live Score"); }

    /// With an integrity of 100. The order of its components decides whether the ledger hears a killing hit before
    /// the destruction or after it.
    Target Aircraft(int team, bool hitComesFirst = false) {
        constexpr std::string_view kIntegrity = "Damageable: {integrity: 100}";
        constexpr std::string_view kAgent = "DestructableRegistryAgent: {registry: vehicles}";
        // Doubled braces come out of fmt as single ones; the plain pairs take the team and the two
        // components in the chosen order.
        const engine::Ref<engine::Node> node = Place(fmt::format(
            "[components: [PoolAgent, NetworkView, NetplayPlayerTeam: {{team: {}}}, HitAggregator, {}, {}]]", team,
            hitComesFirst ? kAgent : kIntegrity, hitComesFirst ? kIntegrity : kAgent));
        m_aircraft.push_back(node);
        return {node, node->Find<engine::NetworkView>()->id()};
    }

    // Needs the hub in place, since its trigger is given the aircraft as control target.
    Target Player(int team = 1) {
        const Target player = Aircraft(team);
        player.node->SetTag("Player");
        m_hub->Find<VorunGames::Controls::ControlsTrigger>()->SetControlTarget(player.node);
        return player;
    }

    Hit Bullet(const Target& from, const Target& to, float value) {
        // The counter gives each bullet its own position, 1, then 2, then 3, so two hits of the
        // same value between the same aircraft still differ.
        return {from.id, to.id, value, engine::Vec3(static_cast<float>(++m_bullets)), {}, {}, true};
    }

    static void Strike(const Target& to, const Hit& hit) {
        to.node->Find<VorunGames::DamageModel::HitAggregator>()->Hit(hit);
    }

    void Shoot(const Target& from, const Target& to, float value) { Strike(to, Bullet(from, to, value)); }

    /// The texts of each active child that has any, joined by blanks.
    static std::vector<std::string> Lines(const engine::Node& parent) {
        std::vector<std::string> lines;
        for (const engine::Ref<engine::Node>& child : parent.ChildSnapshot()) {
            std::string line;
            for (const auto& text : child->FindAllInChildren<engine::Text>()) {
                line += (line.empty() ? "" : " ") + text->text();
            }
            // Score records waiting in their pool are inactive children, and this is what keeps
            // them out of the result.
            if (child->activeInHierarchy() && !line.empty()) {
                lines.push_back(line);
            }
        }
        return lines;
    }

private:
    engine::Ref<engine::Node> m_hub;
    std::vector<engine::Ref<engine::Node>> m_aircraft;
    int m_bullets = 0;
};
