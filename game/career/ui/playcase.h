#pragma once
// quorvane --play CASE.qvx: a case author's way into a case, straight past the intro, the menu and the
// character screen to the planet welcome.
namespace qv {
class Shell;
// Starts the case once the event loop runs (after the menu has loaded the lawyers and the songs). A case
// that cannot be read, or a bad --side, ends the program with 2 and says why on standard error.
void startPlay(Shell& shell);
} // namespace qv
