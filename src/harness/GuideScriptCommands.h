#pragma once
// The tutorial's script command:
//   guide-tap   does what a player following the tutorial does next: a tap where its pointer
//               shows, or on the dialogue box while a line is shown, through the same pointer
//               path as a finger; nothing (and no error) when neither shows.
namespace Quillon {

class ScriptRunner;
void RegisterGuideCommands(ScriptRunner& runner);

} // namespace Quillon
