#pragma once
// quorvane --demo CASE.qvx: the bot player plays a case through the real screens.
namespace qv {
class Shell;
// Starts the demo once the event loop runs; the program ends with 0 on the morning of the first trial day.
void startDemo(Shell& shell);
} // namespace qv
