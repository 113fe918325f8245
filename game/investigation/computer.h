#pragma once
// The office computer: boot, law database, net browser, and the argument writer on its desktop.
#include <QString>

namespace qv {

struct Game;

void switchComputerOn(Game& g);  // Command1
void bootTick(Game& g);          // compLoad, once a second while booting
void leaveComputer(Game& g);     // Image4

void openLawDatabase(Game& g);   // Image3
void lawSearch(Game& g);         // LAWsearch: 15 minutes
void lawNext(Game& g);
void lawBack(Game& g);
void closeLaw(Game& g);          // LAWquit, Image9

void openBrowser(Game& g);       // Image1
void selectBrowserEntry(Game& g, int entry);
void browserSearch(Game& g);     // BrowserSearch: 30 minutes, none for a hacker
void closeBrowser(Game& g);      // BrowserQuit, Image7

// Argument writing.
bool writingOpeningArgument(const Game& g);
// Minutes and progress of one writing step starting at `time` with `progress` written.
struct WritingStep {
    int minutes = 0;     // the clock time spent
    double amount = 0;   // added to the progress
};
WritingStep writingStepFor(const QString& time, double progress);
QString argumentStatus(const Game& g); // the label text as the window opens
void openArgumentWindow(Game& g);      // Image2
void argumentButton(Game& g);          // ArgBtn
void selectArgumentTone(Game& g, int tone);
void startWriting(Game& g);            // argStart: one writing step
void quitArgument(Game& g);            // argQuit, Image6, Image8

} // namespace qv

