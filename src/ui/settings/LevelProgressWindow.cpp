/*
 * Shows level progress by colouring markers, one for each stored level record, each time the
 * window opens.
 */
#include "src/ui/settings/LevelProgressWindow.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Graphic.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/menus/TitleMenuWindow.h"

namespace brenloch {

LevelProgressWindow::LevelProgressWindow() {
    // Takes the name from the title menu's constant, so the two cannot drift apart.
    windowName = TitleMenuWindow::kFourthWindowName;
}

void LevelProgressWindow::Reflect(engine::TypeBuilder<LevelProgressWindow>& type) {
    type.Inherits<BackActionWindow>()
        .Field("markers", &LevelProgressWindow::markers)
        .Field("highlightColor", &LevelProgressWindow::highlightColor);
}
ENGINE_REFLECTION(LevelProgressWindow);

void LevelProgressWindow::Open() {
    BackActionWindow::Open();
    // The smaller count keeps the index inside the markers: 5 records with 3 markers colour 3, and
    // 2 records colour the first 2. Only the number of records matters, not their content. An
    // unassigned marker still uses up its place.
    const std::size_t shown = std::min(SaveStore::GetLevelRecords().size(), markers.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (markers[i] != nullptr)
            markers[i]->SetColor(highlightColor);
    }
}

}  // namespace brenloch
