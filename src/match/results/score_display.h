#pragma once

#include "engine/prelude.h"
#include "engine/ui/text.h"

/// What every live score is made of, whichever ledger feeds it.
namespace VorunGames::Results {

/// A total that counts up.
class CountingLabel : public engine::Component {
public:
    /// The progress of a count over time, from 0 to 1. Its last key ends the count.
    engine::Curve valueChanging;
    engine::Ref<engine::Text> text;

    static void Describe(engine::TypeBuilder<CountingLabel>& type);

protected:
    /// Plays the clip on its node, and counts on from the number that the label shows now.
    void CountTo(float target);

private:
    engine::Routine Count(float target);
};

/// One gain, which shows for as long as the clip on its node plays.
class ScorePopup : public engine::Component {
public:
    engine::Ref<engine::LocalizedText> label;
    engine::Ref<engine::Text> value;
    std::string format = "+#;-#;0";

    static void Describe(engine::TypeBuilder<ScorePopup>& type);

protected:
    /// Its node must be active.
    void Show(std::string_view term, float points);

private:
    engine::Routine HideWhenPlayed();
};

/// Merges gains of one type into the pop-up that is still showing, as their count times the latest.
/// A Popup has a `type` and an `Init(type, points)`.
template <class Popup>
class PopupStreak {
public:
    /// `take` gives an inactive pop-up when a new one is needed; it goes to the top of `column`.
    template <class Take>
    void Add(decltype(Popup::type) type, float points, engine::Node& column, const Take& take) {
        if (!m_last || !m_last->node().activeInHierarchy() || m_last->type != type) {
            const engine::Ref<engine::Node> popup = take();
            popup->SetParent(column, engine::Keep::LocalPose);
            popup->SetSiblingIndex(0);
            popup->SetLocalPosition({});
            popup->SetLocalRotation({});
            popup->SetLocalScale(engine::Vec3(1));
            popup->SetActive(true);
            m_last = popup->Find<Popup>();
            m_count = 0;
        }
        m_last->Init(type, static_cast<float>(++m_count) * points);
    }

private:
    engine::Ref<Popup> m_last;
    int m_count = 0;
};

}  // namespace VorunGames::Results
