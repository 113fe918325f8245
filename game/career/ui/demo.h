#pragma once
// quorvane --demo CASE.qvx: the bot player plays a case through the real screens.
namespace qv {
class Shell;
// Starts the demo once the event loop runs; the program ends with 0 after the verdict (or on the morning of
// the first trial day with --until trial) and prints the line --simulate prints for the same game.
void startDemo(Shell& shell);
} // namespace qv
