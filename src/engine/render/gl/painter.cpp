#include "engine/render/gl/painter.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/gl/camera_pass.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {

using gl::Gpu;
using gl::PixelSize;
using gl::Program;
using gl::Target;

class Painter::Passes {
public:
    bool Paint() {
        m_screenChanged = false;
        const Quality& quality = Service<Quality>();
        m_gpu.BeginFrame(quality.textureLimit);
        m_gpu.passClock().Begin();
        Service<RenderSystem>().GatherCameras(m_cameras);
        if (m_cameras.empty()) {
            m_unprocessed.reset();
            m_unshown.reset();
            gl::DrawIntoScreen(Screen::size());
            ClearToBlack();
            Picture& picture = m_pictures.front();
            Service<RenderSystem>().GatherOverlays(picture.overlays);
            DrawOverlays(picture.overlays);
            m_gpu.passClock().Mark("overlay");
            return true;
        }
        if (!TargetsFit(quality)) {
            FinishPicture();
            FitTargets(quality);
        }
        Picture& picture = m_pictures[m_next];
        for (const Ref<Camera>& camera : m_cameras) {
            m_cameraPass.Prepare(*camera, 1 / range());
            if (camera == m_cameras.front()) {
                if (m_gpu.software()) {
                    CarryPicturesOn();
                }
                if (camera->clear == CameraClear::Depth) {
                    picture.scene->DrawInto();
                    ClearToBlack();
                }
            }
            m_cameraPass.Draw(*camera, *picture.scene);
        }
        picture.scene->Resolve();
        m_gpu.passClock().Mark("resolve");
        // The rasteriser starts on the scene while the overlays are gathered, before anything waits for it.
        glFlush();
        Service<RenderSystem>().GatherOverlays(picture.overlays);
        m_gpu.passClock().Mark("overlay");
        picture.look = Look::Now();
        m_unprocessed = m_next;
        m_next = (m_next + 1) % kPictures;
        // A graphics card reads a picture that it has just drawn without keeping this thread waiting.
        if (!m_gpu.software()) {
            FinishPicture();
        }
        return m_screenChanged;
    }

    bool FinishPicture() {
        if (m_unprocessed) {
            m_unshown = std::exchange(m_unprocessed, std::nullopt);
            PostProcess(m_pictures[*m_unshown]);
        }
        if (!m_unshown) {
            return false;
        }
        Show(m_pictures[*std::exchange(m_unshown, std::nullopt)]);
        return true;
    }

    gl::PassClock& passClock() { return m_gpu.passClock(); }

    int drawCalls() const { return m_gpu.drawCalls(); }
    std::int64_t uploadedBytes() const { return m_gpu.uploadedBytes(); }

private:
    /// With HDR white takes the lower half of the scene's eight bits a channel, which leaves room for twice its light.
    /// Eight bits keep the rasteriser's blending and reading in its cheaper integer lanes; the scene's shaders dither
    /// what they write, so gradients stay smooth at the coarser step.
    static constexpr float kHdrRange = 2;

    static void ClearToBlack() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    static float range() { return Service<Quality>().hdr ? kHdrRange : 1; }

    /// What the effects were when the scene was drawn.
    struct Look {
        float range = 1;
        bool active = false;
        float blink = 0;
        float fade = 0;
        float sepia = 0;
        float blur = 0;

        static Look Now() {
            const PostProcessing& post = Service<PostProcessing>();
            return {.range = Passes::range(),
                    .active = post.active,
                    .blink = post.vignetteBlink,
                    .fade = post.vignetteFade,
                    .sepia = post.sepia,
                    .blur = post.blur};
        }

        float amount(float value) const { return active ? Clamp01(value) : 0; }
    };

    /// A scene's picture on its way to the screen, with the effects and overlays of the frame that drew it.
    struct Picture {
        std::optional<gl::SceneTarget> scene;
        std::optional<Target> processed;
        /// What is upscaled onto the screen: the processed picture, or the scene's when it needs no processing.
        const Target* finished = nullptr;
        Look look;
        TriangleBatch overlays;
    };

    /// On a software rasteriser, a scene that samples a picture still being drawn waits for all that the rasteriser
    /// was given, and the rasteriser then stands idle until this thread has sent the next scene. So each stage reads
    /// what an earlier Paint made, which the rasteriser has finished by the time this one sends its own: after its
    /// shadow map, a Paint processes the scene of the last Paint and shows the processed picture of the one before.
    /// The picture that it draws is the third, so two take turns.
    static constexpr int kPictures = 2;

    void CarryPicturesOn() {
        const std::optional<int> processed = std::exchange(m_unshown, std::exchange(m_unprocessed, std::nullopt));
        if (m_unshown) {
            PostProcess(m_pictures[*m_unshown]);
        }
        if (processed) {
            Show(m_pictures[*processed]);
        }
    }

    static PixelSize SceneSize(const Quality& quality) {
        return glm::max(PixelSize(glm::round(Screen::size() * Clamp(quality.renderScale, 0.1F, 2))), 1);
    }

    bool multisampled(const Quality& quality) const { return quality.multisampling.value_or(!m_gpu.software()); }

    bool TargetsFit(const Quality& quality) const {
        const std::optional<gl::SceneTarget>& scene = m_pictures.front().scene;
        return scene && scene->multisampled() == multisampled(quality) && scene->picture().size() == SceneSize(quality);
    }

    void FitTargets(const Quality& quality) {
        const PixelSize size = SceneSize(quality);
        for (Picture& picture : m_pictures) {
            picture.scene.emplace(size, Target::Format::Color, multisampled(quality));
            picture.processed.emplace(size, Target::Format::Color);
        }
    }

    /// Runs at the scene's resolution, and not at all when both the feature and HDR are off.
    void PostProcess(Picture& picture) {
        const Look& look = picture.look;
        const Target& scene = picture.scene->picture();
        picture.finished = &scene;
        if (!look.active && look.range == 1) {
            return;
        }
        const bool blurred = look.amount(look.blur) > 0;
        const bool veiled = look.amount(look.blink) > 0 || look.amount(look.fade) > 0 || look.amount(look.sepia) > 0;
        picture.processed->DrawInto();
        if (!std::exchange(m_warmedEffects, true)) {
            WarmEffects(picture);
        }
        const gl::Features features = PostFeatures(picture, blurred, veiled);
        if (const Program* program = UseOn(scene, "post", features)) {
            program->Set(Program::Range, look.range);
            program->Set(Program::Blink, look.amount(look.blink));
            program->Set(Program::Fade, look.amount(look.fade));
            program->Set(Program::Sepia, look.amount(look.sepia));
            program->Set(Program::Blur, look.amount(look.blur));
            m_gpu.DrawFullScreen();
        }
        picture.finished = &*picture.processed;
        m_gpu.passClock().Mark("post");
    }

    static gl::Features PostFeatures(const Picture& picture, bool blurred, bool veiled) {
        return {.blurred = blurred, .jagged = !blurred && !picture.scene->multisampled(), .veiled = veiled};
    }

    /// A pilot's first hit or first hard pull would otherwise stall its frame while the driver compiles that effect's
    /// variant, in the air where it shows. So every variant is made in the first post-processed picture, in the
    /// hangar. Each is drawn into one pixel, which is what makes a driver build its code for the state of a draw; the
    /// frame's own pass covers that pixel again.
    void WarmEffects(const Picture& picture) {
        glViewport(0, 0, 1, 1);
        for (const bool blurred : {false, true}) {
            for (const bool veiled : {false, true}) {
                if (UseOn(picture.scene->picture(), "post", PostFeatures(picture, blurred, veiled)) != nullptr) {
                    m_gpu.DrawFullScreenAside();
                }
            }
        }
        picture.processed->DrawInto();
    }

    /// Upscales the processed picture onto the screen and lays its overlays over it.
    void Show(const Picture& picture) {
        gl::DrawIntoScreen(Screen::size());
        if (UseOn(*picture.finished, "upscale", {}) != nullptr) {
            m_gpu.DrawFullScreen();
        }
        m_gpu.passClock().Mark("upscale");
        DrawOverlays(picture.overlays);
        m_gpu.passClock().Mark("overlay");
        m_screenChanged = true;
    }

    const Program* UseOn(const Target& picture, std::string_view shader, gl::Features features) {
        const Program* program = m_gpu.Use(shader, features);
        if (program != nullptr) {
            Gpu::SetBlend(Blend::Opaque);
            picture.BindTexture(Program::kTextureUnit);
            program->Set(Program::Size, Vec2(picture.size()));
        }
        return program;
    }

    void DrawOverlays(const TriangleBatch& overlays) {
        glDisable(GL_CULL_FACE);
        m_gpu.Stream(overlays);
        for (const TriangleBatch::Run& run : overlays.runs()) {
            // Overlays shown a Paint or two after they were gathered may outlive a picture that they show; a white
            // patch would stand in.
            const bool textureGone = run.style.texture.instanceId() != 0 && !run.style.texture;
            if (textureGone) {
                continue;
            }
            if (const Program* program = m_gpu.Use("overlay", {.textured = static_cast<bool>(run.style.texture)})) {
                program->Set(Program::Size, Screen::size());
                m_gpu.Bind(run.style.texture, Program::kTextureUnit, Gpu::Surface::Overlay);
                Gpu::SetBlend(run.style.blend);
                Gpu::SetClip(run.style.clip);
                m_gpu.Draw(run);
            }
        }
        Gpu::SetClip({});
    }

    Gpu m_gpu;
    gl::CameraPass m_cameraPass{m_gpu};
    std::vector<Ref<Camera>> m_cameras;
    std::array<Picture, kPictures> m_pictures;
    /// The picture that the next scene is drawn into.
    int m_next = 0;
    /// The picture whose scene is drawn but not yet processed, and the one processed but not yet shown.
    std::optional<int> m_unprocessed;
    std::optional<int> m_unshown;
    bool m_warmedEffects = false;
    /// Whether the screen got a new picture in this Paint.
    bool m_screenChanged = false;
};

Painter::Painter() : m_passes(std::make_unique<Passes>()) {}

Painter::~Painter() = default;

bool Painter::Paint() {
    return m_passes->Paint();
}

bool Painter::FinishPicture() {
    return m_passes->FinishPicture();
}

void Painter::Send() {
    m_sent.Wait();
    m_sent.Set();
    glFlush();
}

void Painter::Finish() {
    glFinish();
}

Image Painter::ReadScreen() {
    const PixelSize size = Screen::size();
    Image image(size.x, size.y);
    gl::DrawIntoScreen(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    std::for_each_n(image.data(), size.x * size.y, [](PackedColor& pixel) { pixel.a = 255; });
    image.FlipVertically();
    return image;
}

gl::PassClock& Painter::passClock() {
    return m_passes->passClock();
}

int Painter::drawCalls() const {
    return m_passes->drawCalls();
}

std::int64_t Painter::uploadedBytes() const {
    return m_passes->uploadedBytes();
}

}  // namespace engine
