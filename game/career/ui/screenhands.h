#pragma once
// The demo's hands: the bot's actions become clicks on the real controls of the screens shown, so a demo
// goes through every handler a player's click goes through.
#include "playerhands.h"

#include <QString>

class QWidget;

namespace qv {

class Shell;

class ScreenHands : public PlayerHands {
public:
    explicit ScreenHands(Shell& shell) : m_shell(shell) {}

    void press(Game& g, Button button) override;
    void choose(Game& g, List list, int row) override;
    void pressPicture(Game& g, double x, double y) override;
    void awaitDesktop(Game& g) override;
    void organiserSlot(Organiser& o, int turn) override;
    void organiserPlace(Organiser& o, int row) override;
    void organiserOk(Organiser& o) override;

    // Actions whose control was not on the screen; they went to the rules directly and are reported.
    int missedControls() const { return m_missed; }

private:
    template <class T>
    T* shown(const QString& name, QWidget* within = nullptr) const;
    void missed(const QString& name);

    Shell& m_shell;
    RuleHands m_rules;
    int m_missed = 0;
};

} // namespace qv
