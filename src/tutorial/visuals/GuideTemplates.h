#pragma once
// Registers the tutorial's templates: the dialogue panel "Page_Guide" and the pointer
// "Page_GuideTip" (once per process; later calls do nothing).
namespace Quillon {
void RegisterGuideTemplates();
}
