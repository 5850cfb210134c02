#pragma once
// Registers the research panels' templates and the openers of "Page_Study" and
// "Page_StudyTanChuang" (the HUD's research button, the dependency buttons of the building
// panels). Once per process.
#include <string>

namespace Quillon {
struct StudyUIData;
namespace StudyPanels {
void Install();
// Opens the research popup of a page ("" when none is given: logged).
bool OpenPopup(StudyUIData* page);
} // namespace StudyPanels
} // namespace Quillon
