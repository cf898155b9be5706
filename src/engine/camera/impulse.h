#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

/// A kind of shake. Its strength is `amplitudeGain` times the length of the velocity that it is raised with.
struct ImpulseDefinition {
    static void Describe(TypeBuilder<ImpulseDefinition>& type);

    int channel = 1;  ///< Bits, matched against a listener's mask.
    float amplitudeGain = 1;
    float frequency = 12;      ///< Swings a second, roughly.
    Vec3 positionNoise{0.1F};  ///< Metres, at strength 1.
    Vec3 rotationNoise{0.5F};  ///< Degrees, at strength 1.
    float push = 0;            ///< A steady shift by this share of the velocity.

    float attackTime = 0;
    float sustainTime = 0.1F;
    float decayTime = 0.4F;

    float radius = 100;                ///< It is felt in full this far away,
    float dissipationDistance = 1000;  ///< and fades over this much more.

    /// In 0..1, `age` seconds after it was raised.
    float Envelope(float age) const;
    float duration() const { return attackTime + sustainTime + decayTime; }
};

struct Impulse {
    Vec3 position;
    Quat rotation;
};

/// Holds the impulses that are in effect, and sums them for whoever listens.
class ImpulseManager final : public System {
public:
    void Raise(const ImpulseDefinition& definition, const Vec3& position, const Vec3& velocity);

    /// Nothing when no impulse on those channels reaches that point.
    std::optional<Impulse> Sample(const Vec3& listener, int channelMask) const;

    void Run(Stage stage) override;

private:
    struct Event {
        ImpulseDefinition definition;
        Vec3 position;
        Vec3 velocity;
        double startTime = 0;
        float phase = 0;

        float age() const;
    };

    std::vector<Event> m_events;
    float m_phase = 0;
};

class ImpulseSource : public Component {
public:
    static void Describe(TypeBuilder<ImpulseSource>& type);

    ImpulseDefinition definition;
    Vec3 defaultVelocity{0, -1, 0};  ///< For the subclasses that raise impulses of their own accord.

    void GenerateImpulseAt(const Vec3& position, const Vec3& velocity) const;
};

}  // namespace engine
