/*
 * Draws one camera's picture in two steps that share the members. Prepare fixes the view, fills
 * the uniform block, gathers the draw list and refreshes the shadow map if it is out of date; Draw
 * then replays that list into the target as solids, sky and blended things. Positions reach the
 * shaders relative to the camera. The scene's depth runs backwards, with 0 the farthest, while the
 * shadow map's runs the usual way, so each step sets the depth state it needs.
 */
#include "engine/render/gl/camera_pass.h"

#include <algorithm>

#include <EGL/egl.h>
#include <GLES3/gl3.h>
// After gl3.h, whose types it uses.
#include <GLES2/gl2ext.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// A mirroring transform turns the winding of each triangle round, so the front face is swapped
// with it: a scale of (-1, 1, 1) has determinant -1 and selects GL_CCW.
void CullBacks(const DrawList::Item& item) {
    Switch(GL_CULL_FACE, !item.material->doubleSided);
    glFrontFace(glm::determinant(glm::mat3(item.transform)) > 0 ? GL_CW : GL_CCW);
}

bool HasExtension(std::string_view name) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find(name) !=
           std::string_view::npos;
}

}  // namespace

// Needs a current context. Without the extension the pointer stays null and SetExactDepth does
// nothing.
CameraPass::CameraPass(Gpu& gpu) : m_gpu(gpu) {
    if (HasExtension("GL_EXT_clip_control")) {
        m_clipControl = reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(eglGetProcAddress("glClipControlEXT"));
    }
}

void CameraPass::Prepare(const Camera& camera, float outputScale) {
    const View& view = m_view.emplace(camera.view());
    // Starting from a fresh block puts the lamp count, fog density and fog slope back to 0, which
    // the calls below rely on. The camera's position has to be in place before AddLamp subtracts
    // it.
    m_frame = {.toClip = view.ToClipSpace(),
               .cameraPosition = view.position(),
               .time = Clock::Now(),
               .outputScale = outputScale};
    m_frame.SetEnvironment(Environment::Current());

    RenderSystem& system = Service<RenderSystem>();
    const Ref<Light> sun = system.sun();
    if (sun) {
        m_frame.SetSun(*sun);
    }
    system.GatherLamps(m_lamps);
    for (const Ref<Light>& lamp : m_lamps) {
        m_frame.AddLamp(*lamp);
    }

    const bool shadows = sun && Service<Quality>().shadows;
    system.GatherDraws(camera, shadows, m_list);
    // Without shadows the rotation is never read, so a missing sun is not dereferenced here.
    m_shadowBox =
        shadows ? ShadowBox::Around(m_list.shadowCasters(), view.position(), sun->node().rotation()) : std::nullopt;
    if (m_shadowBox) {
        // Moves clip space, -1 to 1, to the 0 to 1 of texture coordinates and stored depth: -1 *
        // 0.5 + 0.5 is 0, and 1 becomes 1.
        m_frame.toShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * m_shadowBox->ToClipSpace();
        m_frame.shadowTexel = m_shadowBox->texel();
    }
    // This also binds the buffer to the general target that glBufferData fills. The block must be
    // complete by now, as later changes to m_frame would not reach the shaders.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof m_frame, &m_frame, GL_STREAM_DRAW);
    m_gpu.passClock().Mark("gather");
    if (m_shadowBox && !ShadowsHold()) {
        glEnable(GL_DEPTH_TEST);
        // Draw leaves depth writes off when it ends, and glClear obeys that mask, so the shadow
        // map could not even be cleared without this.
        glDepthMask(GL_TRUE);
        DrawShadows();
        m_gpu.passClock().Mark("shadow");
    }
}

void CameraPass::Draw(const Camera& camera, const SceneTarget& target) {
    // Throws if Prepare has never run.
    const View& view = m_view.value();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    target.DrawInto();
    if (m_shadowMap) {
        m_shadowMap->BindTexture(Program::kShadowUnit);
    }
    // Here 0 is the farthest depth and larger values are nearer, hence the clear to 0 and the
    // GL_GEQUAL test. The setting is undone at the end because the shadow pass counts on clip
    // depth from -1 to 1.
    SetExactDepth(true);
    glDepthFunc(GL_GEQUAL);
    const Ref<Material> sky = camera.clear == CameraClear::Sky ? Environment::Current().sky : Ref<Material>();
    Clear(camera, !SkyCovers(sky));
    m_gpu.passClock().Mark("clear");
    m_list.ForEachSolid([&](const DrawList::Item& item) {
        DrawMesh(item);
        m_gpu.passClock().Mark(item.material->shader.c_str());
    });

    // From here on things are still hidden by the solids but leave no depth of their own, so
    // blended surfaces do not cut holes in one another.
    glDepthMask(GL_FALSE);
    if (sky) {
        DrawSky(view, *sky);
        m_gpu.passClock().Mark("sky");
    }
    // Clip rectangles are given in the view's screen size: a target 540 high for a screen of 1080
    // scales them by 0.5.
    const float targetScale = static_cast<float>(target.picture().size().y) / view.screenSize().y;
    m_list.ForEachBlended([&](const DrawList::Item& item) {
        if (item.batch != nullptr) {
            m_batches.Append(*item.batch, FromCamera(item.transform));
        } else {
            // The batches collected so far lie behind this mesh in the sorted order, so they have
            // to be drawn first.
            DrawBatches(targetScale);
            DrawMesh(item);
            m_gpu.passClock().Mark(item.material->shader.c_str());
        }
    });
    // Batches after the last mesh have nothing behind them to trigger their drawing.
    DrawBatches(targetScale);
    SetExactDepth(false);
    glDisable(GL_DEPTH_TEST);
}

// Call only while m_shadowBox is set. Of the material only doubleSided is compared, as nothing
// else of it goes into the shadow drawing. The casters must also come in the same order.
bool CameraPass::ShadowsHold() const {
    const std::vector<DrawList::Item>& casters = m_list.shadowCasters();
    const auto same = [](const DrawList::Item& caster, const DrawnCaster& drawn) {
        return caster.mesh == drawn.mesh && caster.mesh->revision() == drawn.revision &&
               caster.part.firstIndex == drawn.part.firstIndex && caster.part.indexCount == drawn.part.indexCount &&
               caster.transform == drawn.transform && caster.material->doubleSided == drawn.doubleSided;
    };
    return m_drawnBox && m_shadowBox->Covers(*m_drawnBox) && std::ranges::equal(casters, m_drawnCasters, same);
}

void CameraPass::DrawShadows() {
    m_drawnBox = m_shadowBox;
    m_drawnCasters.clear();
    for (const DrawList::Item& caster : m_list.shadowCasters()) {
        m_drawnCasters.push_back(
            {caster.mesh, caster.mesh->revision(), caster.part, caster.transform, caster.material->doubleSided});
    }
    // llvmpipe makes a draw that reads a picture wait for all the work that it was given, for as long as any of its
    // past scenes drew into that picture. It forgets a scene only when it reuses it, and it reuses the lowest free
    // one. So a scene sent in a busy moment, high up where a calm frame never reaches, could name the shadow map for
    // good, and each frame after would wait for the whole queue when its scene first reads the map: in a quarter of
    // the flights measured, that cost a third of the frame rate. A texture made for each drawing is named by no old
    // scene.
    if (!m_shadowMap || m_gpu.software()) {
        m_shadowMap.emplace(PixelSize(ShadowBox::kTexels), Target::Format::Depth);
    }
    m_shadowMap->DrawInto();
    // The shadow map starts at the farthest depth, 1, and GL_LESS keeps the caster nearest to the
    // sun.
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Program* program = m_gpu.Use("shadow");
    // The map is already cleared at this point, so without the program it holds no casters rather
    // than old ones.
    if (program == nullptr) {
        return;
    }
    glDepthFunc(GL_LESS);
    Gpu::SetBlend(Blend::Opaque);
    const Mat4 toClip = m_shadowBox->ToClipSpace();
    for (const DrawList::Item& caster : m_list.shadowCasters()) {
        CullBacks(caster);
        program->Set(Program::Model, toClip * FromCamera(caster.transform));
        m_gpu.Draw(*caster.mesh, caster.part);
    }
}

void CameraPass::Clear(const Camera& camera, bool color) const {
    const Vec4 background = camera.background.vector() * m_frame.outputScale;
    glClearColor(background.r, background.g, background.b, 1);
    glClearDepthf(0);
    // With a usable sky, only depth is cleared.
    glClear(GL_DEPTH_BUFFER_BIT | (color && camera.clear != CameraClear::Depth ? GL_COLOR_BUFFER_BIT : 0));
}

// If the sky's shader gives no program the answer is false, so the background colour is cleared
// instead of leaving old pixels.
bool CameraPass::SkyCovers(const Ref<Material>& sky) {
    // The sky is opaque and fills every pixel that the solids leave, so clearing the colour first would only be undone.
    return sky && m_gpu.Use(sky->shader) != nullptr;
}

void CameraPass::DrawSky(const View& view, const Material& sky) {
    if (const Program* program = Use(sky, {})) {
        // The columns turn (x, y, 1) into a view direction: (0, 0, 1) gives straight ahead, and
        // (1, 0, 1) adds one spread to the right.
        const glm::mat3 toDirection(view.right() * view.spread().x, view.up() * view.spread().y, view.forward());
        program->Set(Program::Model, Mat4(toDirection));
        m_gpu.DrawFullScreen();
    }
}

void CameraPass::DrawMesh(const DrawList::Item& item) {
    const Material& material = *item.material;
    // The bounds choose the shader variant, so a mesh outside the shadow box or beyond every lamp
    // does not pay for them.
    const bool shadowed = item.receivesShadows && m_shadowBox && m_shadowBox->Shades(item.bounds);
    const Program* program = Use(material, {.textured = static_cast<bool>(material.texture),
                                            .shadowed = shadowed,
                                            .lamps = m_frame.LampsReach(item.bounds.center - m_frame.cameraPosition,
                                                                        glm::length(item.bounds.extents()))});
    const glm::mat3 shape(item.transform);
    // A transform flattened to no volume has no inverse, which the normal matrix below needs.
    if (program == nullptr || glm::determinant(shape) == 0) {
        return;
    }
    program->Set(Program::Model, FromCamera(item.transform));
    // The transposed inverse keeps normals upright on unevenly scaled surfaces: a scale of 2 along
    // x halves a normal's x.
    program->Set(Program::NormalMatrix, glm::transpose(glm::inverse(shape)));
    CullBacks(item);
    m_gpu.Draw(*item.mesh, item.part);
}

void CameraPass::DrawBatches(float targetScale) {
    // All runs share one upload, and each then draws its own stretch of it with its own style.
    if (const Program* program = m_batches.empty() ? nullptr : m_gpu.Use("batch")) {
        glDisable(GL_CULL_FACE);
        m_gpu.Stream(m_batches);
        for (const TriangleBatch::Run& run : m_batches.runs()) {
            program->Set(Program::Fogged, run.style.fog ? 1 : 0);
            program->Set(Program::Additive, run.style.blend == Blend::Additive ? 1 : 0);
            m_gpu.Bind(run.style.texture, Program::kTextureUnit, Gpu::Surface::WorldBatch);
            Gpu::SetBlend(run.style.blend);
            Gpu::SetClip(run.style.clip, targetScale);
            Switch(GL_DEPTH_TEST, run.style.depthTest);
            m_gpu.Draw(run);
        }
        // The meshes that follow expect no clip and a working depth test, which the last run may
        // have changed.
        Gpu::SetClip({});
        glEnable(GL_DEPTH_TEST);
        m_gpu.passClock().Mark("batch");
    }
    // Emptied even when the program is missing, or the same batches would be tried again with the
    // next ones.
    m_batches.Clear();
}

// Materials share programs, so every value is set anew on each use; otherwise the previous
// material's would remain. Null means that nothing can be drawn, and callers skip the item.
const Program* CameraPass::Use(const Material& material, Features features) {
    const Program* program = m_gpu.Use(material.shader, features);
    if (program == nullptr) {
        return nullptr;
    }
    Gpu::SetBlend(material.blend);
    m_gpu.Bind(material.texture, Program::kTextureUnit, Gpu::Surface::Mesh);
    program->Set(Program::Color, material.color.vector());
    program->Set(Program::Metallic, material.metallic);
    program->Set(Program::Roughness, material.roughness);
    program->Set(Program::Emission, material.emission.vector());
    program->Set(Program::Blended, material.blend == Blend::Opaque ? 0 : 1);
    for (const Program::Parameter& parameter : program->parameters()) {
        if (parameter.kind == Program::Parameter::Kind::Float) {
            glUniform1f(parameter.location, material.GetFloat(parameter.name));
        } else if (parameter.kind == Program::Parameter::Kind::Color) {
            const Color color = material.GetColor(parameter.name);
            glUniform4f(parameter.location, color.r, color.g, color.b, color.a);
        } else {
            m_gpu.Bind(material.GetTexture(parameter.name), parameter.unit, Gpu::Surface::Mesh);
        }
    }
    return program;
}

Mat4 CameraPass::FromCamera(Mat4 localToWorld) const {
    // Subtracting here keeps numbers small near the eye, where floats are finest: a mesh at 20003
    // seen from 20000 ends up at 3. Rotation and scale stay as they are, and the parameter is a
    // copy.
    localToWorld[3] -= Vec4(m_frame.cameraPosition, 0);
    return localToWorld;
}

void CameraPass::SetExactDepth(bool exact) const {
    if (m_clipControl != nullptr) {
        m_clipControl(GL_LOWER_LEFT_EXT, exact ? GL_ZERO_TO_ONE_EXT : GL_NEGATIVE_ONE_TO_ONE_EXT);
    }
}

}  // namespace engine::gl
