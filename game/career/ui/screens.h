#pragma once
// Connects the career's screens and the Qt Stage to the shell.
namespace qv {
class Shell;
void installScreens(Shell& shell);
} // namespace qv
