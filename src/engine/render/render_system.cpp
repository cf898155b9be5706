/*
 * Keeps lists of cameras, lights, environments, renderers and overlays, and answers from them what
 * is to be drawn. In the visibility stage Run first drops what is gone and then tells each
 * renderer whether any camera sees it. The Gather methods fill lists that the caller owns. Apart
 * from renderers, disabled objects stay listed, so every query has to test with IsOn.
 */
#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

template <class T>
bool IsOn(const Ref<T>& component) {
    return component && component->activeAndEnabled();
}

// The instance id settles ties, so cameras of equal order do not change places from one sort to
// the next.
bool DrawsBefore(const Ref<Camera>& a, const Ref<Camera>& b) {
    return std::pair(a->order, a.instanceId()) < std::pair(b->order, b.instanceId());
}

}  // namespace

// The flag stops a second entry when a renderer is switched off and on again before
// ForgetWhatIsGone has run.
void RenderSystem::Add(Renderer& renderer) {
    if (!std::exchange(renderer.m_listed, true)) {
        m_renderers.emplace_back(renderer);
    }
}

// The first enabled camera with the tag wins, whatever its order. Failing that, it is the one that
// draws first, or null if none is enabled.
Ref<Camera> RenderSystem::mainCamera() const {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : m_cameras) {
        if (!IsOn(camera)) {
            continue;
        }
        if (camera->node().tag() == "MainCamera") {
            return camera;
        }
        if (!first || DrawsBefore(camera, first)) {
            first = camera;
        }
    }
    return first;
}

// Searches from the back, so the environment added last wins. Without an enabled one, callers get
// the plain one and need no null check.
Environment& RenderSystem::environment() {
    const auto newest = std::find_if(m_environments.rbegin(), m_environments.rend(), IsOn<Environment>);
    return newest != m_environments.rend() ? **newest : m_plainEnvironment;
}

Ref<Light> RenderSystem::sun() const {
    Ref<Light> brightest;
    for (const Ref<Light>& light : m_lights) {
        // Of two equally bright suns the one added first stays, as the comparison is strict.
        if (IsOn(light) && light->kind == LightKind::Sun && (!brightest || light->intensity > brightest->intensity)) {
            brightest = light;
        }
    }
    return brightest;
}

void RenderSystem::GatherCameras(std::vector<Ref<Camera>>& cameras) const {
    cameras.clear();
    std::ranges::copy_if(m_cameras, std::back_inserter(cameras), IsOn<Camera>);
    std::sort(cameras.begin(), cameras.end(), DrawsBefore);
}

void RenderSystem::GatherLamps(std::vector<Ref<Light>>& lamps) const {
    lamps.clear();
    std::ranges::copy_if(m_lights, std::back_inserter(lamps), [](const Ref<Light>& light) {
        return IsOn(light) && light->kind != LightKind::Sun && light->intensity > 0;
    });
}

// A layer outside the camera's mask gives neither a picture nor a shadow.
void RenderSystem::GatherDraws(const Camera& camera, bool withShadows, DrawList& list) {
    const View view = camera.view();
    const float shadowDistance = environment().shadowDistance;
    list.Clear();
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (!IsOn(renderer) || !camera.cullingMask.Contains(renderer->node().layer())) {
            continue;
        }
        Guarded([&] {
            if (renderer->IsSeenFrom(view)) {
                renderer->Draw(view, list);
            }
            if (withShadows) {
                renderer->DrawShadow(view, shadowDistance, list);
            }
        });
    }
    list.Sort(view.position());
}

void RenderSystem::GatherOverlays(TriangleBatch& batch) const {
    batch.Clear();
    for (const Ref<Overlay>& overlay : m_overlays) {
        if (overlay) {
            Guarded([&] { overlay->DrawOverlay(batch); });
        }
    }
}

void RenderSystem::Run(Stage stage) {
    if (stage == Stage::Visibility) {
        // This must come first, because UpdateVisibility follows the references to renderers
        // without a check.
        ForgetWhatIsGone();
        UpdateVisibility();
    }
}

void RenderSystem::ForgetWhatIsGone() {
    const auto gone = [](const RefBase& object) { return !object; };
    std::erase_if(m_cameras, gone);
    std::erase_if(m_lights, gone);
    std::erase_if(m_environments, gone);
    std::erase_if(m_overlays, gone);

    // Pools keep thousands of renderers switched off, so those leave the list too.
    std::erase_if(m_renderers, [](const Ref<Renderer>& renderer) {
        if (renderer) {
            // The flag must match whether the entry stays: left true, it would keep Add from
            // listing the renderer again when it is enabled.
            renderer->m_listed = renderer->activeAndEnabled();
        }
        return !IsOn(renderer);
    });
}

void RenderSystem::UpdateVisibility() {
    m_views.clear();
    for (const Ref<Camera>& camera : m_cameras) {
        if (IsOn(camera)) {
            m_views.emplace_back(camera->view(), camera->cullingMask);
        }
    }
    // By index, since a hook may enable another renderer.
    for (std::size_t i = 0; i < m_renderers.size(); ++i) {
        Renderer& renderer = *m_renderers[i];
        const auto sees = [&](const auto& view) {
            return view.second.Contains(renderer.node().layer()) && renderer.IsSeenFrom(view.first);
        };
        // A hook may have switched this renderer off since the sweep, so it is asked again. One
        // added by a hook is reached in this same pass.
        Guarded([&] { renderer.SetVisible(renderer.activeAndEnabled() && std::ranges::any_of(m_views, sees)); });
    }
}

}  // namespace engine
