#pragma once
// The shared state of a game: the case being played, the career, the opposing lawyers, the flags that are
// not saved, the random generator and the stage the rules talk to.
#include "careerstate.h"
#include "casefile.h"
#include "rnd.h"
#include "stage.h"
#include "transcript.h"

#include <functional>
#include <vector>

namespace qv {

// The office computer's windows, as the rules leave them; the stage draws them.
struct ComputerView {
    bool monitorShown = false;
    bool booting = false;
    int bootCounter = 0;
    QString monitorPicture;
    bool blackScreen = false;
    bool iconsShown = false;
    // law database
    bool lawShown = false;
    bool lawTitleShown = false;
    QString lawTitle;
    QString lawText;
    int lawPage = 0;
    bool lawBackEnabled = false;
    bool lawNextEnabled = false;
    bool lawSearchEnabled = false;
    // net browser
    bool browserShown = false;
    bool browserListShown = false;
    QString browserPicture;
    QList<ListEntry> browserList;
    int browserSelected = -1;
    bool browserSearchEnabled = false;
    // argument writer
    bool argumentShown = false;
    QString argumentPicture;
    QString argumentLabel;
    bool argumentLabelShown = false;
    QString argumentButton;
    bool argumentButtonShown = false;
    bool argumentQuitShown = false;
    bool argumentTonesShown = false;
    int argumentToneSelected = 0;
};

// The court hearing's state (not saved): the selection panel, the spy report, the question in hand and the
// objection raised against it, and what the verdict decided.
struct CourtHearing {
    int spyState = 0; // 0 nobody spies, 1 the player, 2 the opponent, 3 both
    bool selectionOpen = false;
    QList<ListEntry> selection; // ISlist: the persons the player may call today
    bool spyButtonShown = false;
    bool spyReportShown = false;
    QString spyReport;
    int chosenKeyword = 0;
    int pendingObjection = 0;
    bool objectionOpen = false; // the player's objection button is up
    // Counts for headless runs: exchanges started and objections raised in this case, in all and by side
    // ([0] the player, [1] the opposing lawyer), with the objections of each side that the judge sustained.
    int questions = 0;
    int objections = 0;
    int questionsBy[2] = {};
    int objectionsBy[2] = {};
    int sustainedBy[2] = {};
    // The verdict: 0 none yet, 1 guilty, 2 innocent; the day it was spoken.
    int verdict = 0;
    int verdictDay = 0;
    double reputationBefore = 0; // the player's reputation when the trial began
};

// The chat program's module state (not saved).
struct ChatSession {
    int state = 0; // 1 choose person, 2 connected, 3 choose day, 4 choose time
    int partner = 0;
    int meetingIndex = 0; // the partner's pending meeting found when connecting, 0 none
    int dayOffset = 0;
    int slot = 0;
    bool busy = false;
    QList<ListEntry> list;
    int selected = -1;
    QString caption;
};

struct Game {
    CaseFile loadedCase;
    CareerState career;
    OpponentTable opponentTable = makeOpponentTable();
    Rnd rnd;
    Stage* stage = nullptr;
    // Waits are scaled by this: 1 in play, 0 in tests and fast demos.
    double waitSpeed = 1.0;

    // Shared flags that are not saved (0 or -1, like the saved ones).
    qint16 turnEnded = 0;
    qint16 planningOpen = 0;
    qint16 examineMode = 0;
    qint16 justLoaded = 0;
    qint16 saveMode = 0;
    qint16 skipSpeech = 0;
    qint16 speechActive = 0;
    int waitMinutes = 0;
    quint8 currentPerson = 0;
    // The voice sample last played (1 or 2), kept from line to line.
    int voiceSample = 0;
    CourtHearing court;

    // Open activities the turn engine interrupts.
    bool talkOpen = false;
    bool chatOpen = false;
    bool monologueOpen = false;
    ComputerView computer;
    ChatSession chat;

    // Office: the meeting due in this turn (index into meetings, 0 none).
    int dueMeeting = 0;
    // Place: the persons present (person numbers, in list order) and the selected entry.
    std::vector<int> personsPresent;
    int personSelected = -1;
    // Talk panel: keyword numbers in list order, -1 for "End talking"; the selected entry.
    std::vector<int> talkList;
    int talkSelected = -1;

    // The opposing lawyer's working data (not saved): open topics per person (0 = the net) and the persons it
    // failed to reach in the current turn.
    std::vector<int> aiOpenTopics;
    std::vector<qint16> aiPersonUnreachable;

    // The opposing lawyer and the court come with their own rules; until then these do nothing.
    std::function<void(Game&)> PlanOpponentDay = [](Game&) {};
    std::function<void(Game&)> RunOpponentTurn = [](Game&) {};
    std::function<void(Game&)> OpenWitnessSelection = [](Game&) {};
    // Each morning before planning: the screens write an autosave; headless runs do nothing.
    std::function<void(Game&)> Autosave = [](Game&) {};
    // Reports on many headless games: told after each exchange in court of its keyword, whether the opposing
    // lawyer asked it, and how far it moved the jury's mean opinion (positive: towards guilty). Unset in play.
    std::function<void(Game&, int keyword, bool byOpponent, double swing)> ExchangeHeard;
    // True while a loaded save's game screen opens: its morning is the save just loaded, kept already.
    bool resumingSave = false;

    // The lines of the current case (not in the save: in its side file).
    Transcript transcript;

    // Folder where the night screen's quick save goes.
    QString programFolder;

    Stage& st() { return *stage; }
};

// The player's side index: 1 defense texts, 2 prosecution texts; the opposing lawyer's is the other.
inline int playerSideIndex(const Game& g) { return 1 - g.career.playerSide; }
inline int opponentSideIndex(const Game& g) { return g.career.playerSide + 2; }

// Case data is untrusted: these return null or false for anything out of range. Inline, since the rules
// look keywords and dialogues up in nearly every loop.
inline const CaseKeyword* keywordAt(const Game& g, int k) { return g.loadedCase.keywords.find(k); }
inline const Dialogue* dialogueAt(const Game& g, int k, int side, int person)
{
    const CaseKeyword* kw = keywordAt(g, k);
    return kw ? kw->dialogues.find(side, person) : nullptr;
}
inline const CasePerson* personAt(const Game& g, int p) { return p >= 1 ? g.loadedCase.persons.find(p) : nullptr; }
inline const CasePlace* placeAt(const Game& g, int p) { return g.loadedCase.places.find(p); }
QString placeName(const Game& g, int p);

inline bool flagSet(const DynArray<qint16>& flags, int i) { return flags.has(i) && flags(i) != 0; }
inline void setFlag(DynArray<qint16>& flags, int i)
{
    if (flags.has(i))
        flags(i) = -1;
}

// Whole numbers shown from doubles: nearest, halves to the even number.
long long roundHalfEven(double v);

// The opposing lawyer's table entry, or null for an index outside 1..6.
const OpponentProfile* currentOpponent(const Game& g);

} // namespace qv
