#pragma once
// The whole state of a game in progress, as a save file holds it: the player's lawyer, the calendar, what
// both lawyers know and plan, the twenty jurors, the trial bookkeeping and the case being played.
// Flags are Integers holding 0 or -1.
#include "recordlayout.h"

#include <QString>

#include <array>

namespace qv {

struct Meeting {
    quint8 person = 0;
    quint8 day = 0;
    quint8 turn = 0; // all three 0 once passed or cancelled
    friend bool operator==(const Meeting&, const Meeting&) = default;
};

struct JurorState {
    quint8 race = 0; // 1 Deloony, 2 Bedora, 3 Zanatti
    double sensitiveWeight = 0;
    double exactWeight = 0;
    double protectiveWeight = 0;
    double opinion = 0; // above 55 leans to guilty, below 45 to innocent
    qint16 female = 0;
    friend bool operator==(const JurorState&, const JurorState&) = default;
};

enum Skill : quint8 { SkillFastTalking = 1, SkillFullHourSaturday = 2, SkillSpy = 3, SkillSexAppeal = 4, SkillExpertWriter = 5, SkillHacker = 6 };
enum Race : quint8 { RaceDeloony = 1, RaceBedora = 2, RaceZanatti = 3 };

struct CareerState {
    // the player's lawyer
    QString playerName;
    qint16 playerFemale = 0;
    quint8 playerRace = 0;
    QString playerPortrait;
    quint8 playerSkill = 0;
    double reputation = 0;
    quint8 currentPlace = 0;
    Reserved<2> reserved1;
    FixedArray<quint8, 1, 4> schedule;
    DynArray<qint16> knownPlaces;   // (0 To placeLast)
    DynArray<qint16> knownKeywords; // (0 To keywordLast)
    DynArray<qint16> knownPersons;  // (0 To personCount)
    double argumentProgress = 0;
    quint8 argumentTone = 0;        // 0 none, 1 sensitive, 2 exact, 3 protective
    qint16 logCount = 0;
    DynArray<QString> logTopics;    // (1 To logCount)
    DynArray<QString> logNotes;
    quint8 meetingCount = 0;
    DynArray<Meeting> meetings;     // (1 To meetingCount)

    // the calendar
    quint8 currentDay = 0;
    quint8 currentTurn = 0;
    QString currentTime;            // "hhmm"
    qint16 opponentMinutes = 0;
    Reserved<1> reserved2;
    qint16 playerSide = 0;          // 0 defends, -1 prosecutes
    QString officePicture;

    // the opposing lawyer
    quint8 opponentIndex = 0;
    quint8 opponentPlace = 0;
    Reserved<2> reserved3;
    DynArray<qint16> opponentEstimates; // (0 To keywordLast, 1 To personCount, 1 To 3)
    double opponentReputation = 0;
    FixedArray<quint8, 1, 4> opponentSchedule;
    DynArray<qint16> opponentKnownPlaces;
    DynArray<qint16> opponentKnownKeywords;
    DynArray<qint16> opponentKnownPersons;
    double opponentArgumentProgress = 0;
    quint8 opponentArgumentTone = 0;
    quint8 opponentMeetingCount = 0;
    DynArray<Meeting> opponentMeetings;

    // the opposing lawyer's working state
    DynArray<qint16> aiPersonReached;    // (1 To personCount)
    DynArray<qint16> aiPlaceVisited;     // (0 To placeLast)
    DynArray<qint16> aiTopicDiscussed;   // (0 To personCount, 1 To keywordLast)
    DynArray<qint16> aiTopicClosed;      // (0 To personCount, 1 To keywordLast)
    DynArray<qint16> aiContactArranged;  // (1 To personCount)
    DynArray<qint16> aiHotspotExamined;  // (1 To placeLast, 1 To 10)
    qint16 aiPoliceReportRead = 0;
    qint16 aiHasWork = 0;
    FixedArray<qint16, 1, 2> aiFallbackUsed;
    FixedArray<qint16, 1, 2> aiCalledPersons;

    FixedArray<JurorState, 1, 20> jurors;

    // the trial
    Reserved<6> reserved4;
    DynArray<quint8> callsLeft;     // (1 To personCount, 1 To 2)
    DynArray<qint16> questionAsked; // (0 To keywordLast, 1 To personCount, 1 To 2)
    FixedArray<quint8, 0, 3> witnessSlot;   // person number, 99 = empty
    FixedArray<quint8, 0, 3> witnessCaller; // 1 player, 2 opponent, 3 both
    qint16 idleTrialDays = 0;

    FixedArray<quint8, 1, 3> juryRaceCount;
    FixedArray2<qint16, 1, 2, 1, 100> juryTally; // (1, n) below 45, (2, n) above 55 on trial day n

    // the session
    qint16 caseInProgress = 0;
    QString caseFileName;
    Reserved<20> reserved5;

    friend bool operator==(const CareerState&, const CareerState&) = default;
};

inline constexpr Field kMeetingFields[] = {QV_FIELD(Meeting, person), QV_FIELD(Meeting, day), QV_FIELD(Meeting, turn)};
inline constexpr RecordLayout kMeetingLayout{"Meeting", kMeetingFields, int(std::size(kMeetingFields))};
template <> inline constexpr const RecordLayout* layoutFor<Meeting> = &kMeetingLayout;

inline constexpr Field kJurorStateFields[] = {
    QV_FIELD(JurorState, race),             QV_FIELD(JurorState, sensitiveWeight), QV_FIELD(JurorState, exactWeight),
    QV_FIELD(JurorState, protectiveWeight), QV_FIELD(JurorState, opinion),         QV_FIELD(JurorState, female),
};
inline constexpr RecordLayout kJurorStateLayout{"JurorState", kJurorStateFields, int(std::size(kJurorStateFields))};
template <> inline constexpr const RecordLayout* layoutFor<JurorState> = &kJurorStateLayout;

inline constexpr Field kCareerStateFields[] = {
    QV_FIELD(CareerState, playerName),
    QV_FIELD(CareerState, playerFemale),
    QV_FIELD(CareerState, playerRace),
    QV_FIELD(CareerState, playerPortrait),
    QV_FIELD(CareerState, playerSkill),
    QV_FIELD(CareerState, reputation),
    QV_FIELD(CareerState, currentPlace),
    QV_FIELD(CareerState, reserved1),
    QV_FIELD(CareerState, schedule),
    QV_FIELD(CareerState, knownPlaces),
    QV_FIELD(CareerState, knownKeywords),
    QV_FIELD(CareerState, knownPersons),
    QV_FIELD(CareerState, argumentProgress),
    QV_FIELD(CareerState, argumentTone),
    QV_FIELD(CareerState, logCount),
    QV_FIELD(CareerState, logTopics),
    QV_FIELD(CareerState, logNotes),
    QV_FIELD(CareerState, meetingCount),
    QV_FIELD(CareerState, meetings),
    QV_FIELD(CareerState, currentDay),
    QV_FIELD(CareerState, currentTurn),
    QV_FIELD(CareerState, currentTime),
    QV_FIELD(CareerState, opponentMinutes),
    QV_FIELD(CareerState, reserved2),
    QV_FIELD(CareerState, playerSide),
    QV_FIELD(CareerState, officePicture),
    QV_FIELD(CareerState, opponentIndex),
    QV_FIELD(CareerState, opponentPlace),
    QV_FIELD(CareerState, reserved3),
    QV_DYN_FIELD(CareerState, opponentEstimates, 3),
    QV_FIELD(CareerState, opponentReputation),
    QV_FIELD(CareerState, opponentSchedule),
    QV_FIELD(CareerState, opponentKnownPlaces),
    QV_FIELD(CareerState, opponentKnownKeywords),
    QV_FIELD(CareerState, opponentKnownPersons),
    QV_FIELD(CareerState, opponentArgumentProgress),
    QV_FIELD(CareerState, opponentArgumentTone),
    QV_FIELD(CareerState, opponentMeetingCount),
    QV_FIELD(CareerState, opponentMeetings),
    QV_FIELD(CareerState, aiPersonReached),
    QV_FIELD(CareerState, aiPlaceVisited),
    QV_DYN_FIELD(CareerState, aiTopicDiscussed, 2),
    QV_DYN_FIELD(CareerState, aiTopicClosed, 2),
    QV_FIELD(CareerState, aiContactArranged),
    QV_DYN_FIELD(CareerState, aiHotspotExamined, 2),
    QV_FIELD(CareerState, aiPoliceReportRead),
    QV_FIELD(CareerState, aiHasWork),
    QV_FIELD(CareerState, aiFallbackUsed),
    QV_FIELD(CareerState, aiCalledPersons),
    QV_FIELD(CareerState, jurors),
    QV_FIELD(CareerState, reserved4),
    QV_DYN_FIELD(CareerState, callsLeft, 2),
    QV_DYN_FIELD(CareerState, questionAsked, 3),
    QV_FIELD(CareerState, witnessSlot),
    QV_FIELD(CareerState, witnessCaller),
    QV_FIELD(CareerState, idleTrialDays),
    QV_FIELD(CareerState, juryRaceCount),
    QV_FIELD(CareerState, juryTally),
    QV_FIELD(CareerState, caseInProgress),
    QV_FIELD(CareerState, caseFileName),
    QV_FIELD(CareerState, reserved5),
};
inline constexpr RecordLayout kCareerStateLayout{"CareerState", kCareerStateFields, int(std::size(kCareerStateFields))};
template <> inline constexpr const RecordLayout* layoutFor<CareerState> = &kCareerStateLayout;

static_assert(hasFixedSize(kMeetingLayout) && minimumBytes(kMeetingLayout) == 3, "a meeting takes 3 bytes");
static_assert(hasFixedSize(kJurorStateLayout) && minimumBytes(kJurorStateLayout) == 35, "a juror takes 35 bytes");

bool saveCareer(const QString& path, const CareerState& state, QString* error = nullptr);
// Replaces `state` whole from the file; on failure `state` is unchanged.
bool loadCareer(const QString& path, CareerState& state, QString* error = nullptr);

// One of the six opposing lawyers.
struct OpponentProfile {
    QString name;
    quint8 race = 0;
    qint16 female = 0;
    quint8 number = 0;
    double reputation = 0;
    quint8 level = 0; // 1 to 9: how well the lawyer works
    quint8 skill = 0; // numbered like playerSkill
};

// The six opposing lawyers, numbered 1 to 6.
using OpponentTable = FixedArray<OpponentProfile, 1, 6>;
OpponentTable makeOpponentTable();

} // namespace qv
