/*
 * Installs the system that draws and touches the canvases, and makes the interface's component
 * types known to the catalog.
 */
#include "engine/ui/ui.h"

#include "engine/content/catalog.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

void InstallUi(World& world, Catalog& catalog) {
    world.Install<UiSystem>();
    catalog.Add<Canvas, CanvasScaler, Raycaster, RectTransform, Group, Mask, Picture, Text, LocalizedText, Button,
                Toggle, Dropdown, Row, Column, ScrollList, EventTrigger>();
}

}  // namespace engine
