#pragma once
// The script commands that act on the progression, doing what the research, task and
// double-income panels do when the player presses their buttons:
//   study ID            start a research item (needs its prerequisites, the money and a free
//                       researcher; the price is charged after the start)
//   finish-study ID     finish a running research item with diamonds
//   buy-item ID         buy the next level of an upgrade item, as its button in the upgrade sheet
//                       does (its building built, the money, not at its last level)
//   claim-task ID       claim a task whose goal is met (the reward lands through the HUD)
//   stage-chest         take the stage chest once every task of the stage is claimed
//   double-income       one watched double-income advertisement
namespace Quillon {

class ScriptRunner;

void RegisterProgressionCommands(ScriptRunner& runner);

} // namespace Quillon
