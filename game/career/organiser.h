#pragma once
// The pocket organiser: planning the day's four turns each morning, and during the day the trial
// information, the media analysis of the jury and the personal log.
#include "stage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qv {

struct Game;

// A short Saturday: day divisible by 6 and the player lacks "full hour saturday".
bool isShortSaturday(const Game& g);

class Organiser {
public:
    explicit Organiser(Game& g);

    // Planning (planningOpen -1) or viewing (0), as the flag says.
    void open();

    // --- planning ---
    // The places offered for a slot: the office always, the court never, other places only when known.
    const QList<ListEntry>& locationList() const { return m_locations; }
    bool locationListShown() const { return m_listShown; }
    int selectedLocation() const { return m_selected; }
    void selectLocation(int entry) { m_selected = entry >= 0 && entry < m_locations.size() ? entry : -1; }
    // Slot buttons of turns 1..4 that are shown now.
    bool slotShown(int turn) const { return turn >= 1 && turn <= 4 && m_slotShown[turn]; }
    QString placeLabel(int turn) const; // Place(turn - 1)
    bool placeLabelShown(int turn) const { return turn >= 1 && turn <= 4 && m_labelShown[turn]; }
    void clickSlot(int turn);
    // "OK": by mode; in mode 0 confirms the schedule and reports it to the game screen.
    void ok();
    bool confirmed() const { return m_confirmed; }

    int mode() const { return m_mode; } // 0 overview, 1..4 choosing a slot, 5 log list, 6 entry open
    QString title() const { return m_title; }
    QString okCaption() const { return m_okCaption; }
    bool okShown() const { return m_okShown; }
    bool okEnabled() const { return m_okEnabled; }
    bool menuShown() const { return m_menuShown; }

    // --- viewing ---
    QStringList trialInfo();          // "Trial Info": lbliNFO(0..7), also sets the title
    struct Box {
        double x1, y1, x2, y2;
        int red, green, blue;
    };
    struct Media {
        QStringList labels;            // lblMedia(1..3)
        std::vector<Box> boxes;        // in drawing order
        std::vector<double> lines;     // black vertical lines at these x
        QString innocentText, guiltyText; // empty when nothing was tallied yet
    };
    Media mediaAnalysis();            // "Media Analysis"
    QStringList personalLog();        // "Personal Log": the titles, mode 5
    void selectLogEntry(int entry) { m_logSelected = entry; }
    QString logEntryText() const { return m_logText; } // shown in txtlogEntry in mode 6

private:
    void offerSlots();
    Game& m_g;
    QList<ListEntry> m_locations;
    int m_selected = -1;
    bool m_listShown = false;
    std::array<bool, 5> m_slotShown{};
    std::array<bool, 5> m_labelShown{};
    std::array<bool, 5> m_offered{};
    bool m_confirmed = false;
    int m_mode = 0;
    QString m_title, m_okCaption;
    bool m_okShown = false, m_okEnabled = true, m_menuShown = false;
    int m_logSelected = -1;
    QString m_logText;
};

} // namespace qv
