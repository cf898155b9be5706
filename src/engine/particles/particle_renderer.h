#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/triangle_batch.h"

namespace engine {

/// Shows the particles of the system on its node.
class ParticleRenderer final : public Renderer {
public:
    enum class Mode {
        Billboard,  ///< A square that faces the camera.
        Stretched,  ///< Drawn out behind the particle, with the picture's top at its head.
        Ribbon,     ///< One band through all particles and on to the emitter, with the picture's middle row across it.
    };
    friend auto EnumNames(Mode /*mode*/) { return std::array{"billboard", "stretched", "ribbon"}; }

    static void Describe(TypeBuilder<ParticleRenderer>& type);

    Ref<Texture> texture;
    Blend blend = Blend::Alpha;
    Mode mode = Mode::Billboard;
    int order = 0;
    bool fog = true;

    float stretch = 0.03F;  ///< The seconds of its flight that a stretched particle spans.
    float minPixels = 0;    ///< The least width, on a screen 720 pixels high, so that it shows from afar.

    /// Particles fade out as they grow from half this share of the screen's height to all of it. Nothing costs more to
    /// draw than smoke that fills the screen, or hides more of the game.
    float maxScreenShare = 0.7F;

    Bounds worldBounds() const override;
    bool IsSeenFrom(const View& view) const override;
    void Draw(const View& view, DrawList& list) override;

    void CheckContent() override;
    void OnCreated() override;

private:
    /// A particle as one camera sees it, with its position relative to that camera.
    struct Look {
        Vec3 position;
        float radius = 0;
        PackedColor color;
    };

    Look LookOf(const Particle& particle, const View& view) const;
    void AddBillboard(const Particle& particle, const View& view);
    void AddStretched(const Particle& particle, const View& view);
    void AddRibbons(const View& view);
    void AddRibbon();

    Ref<ParticleSystem> m_system;
    Mat4 m_toWorld{1};
    float m_sizeScale = 1;
    std::vector<Look> m_ribbon;
    TriangleBatch m_batch;
};

}  // namespace engine
