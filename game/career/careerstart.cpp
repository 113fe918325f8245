/*
 * Sets up careers and cases. A new career is zeroed, and the character sheet fills in the player.
 * The case list gathers case files from two folders, and selectCase loads one into g.loadedCase
 * and sets its picture folder. startCase sizes and seeds every per-case array of g.career from the
 * loaded case's counts, so it reads only g.loadedCase and a case must be loaded before it is
 * called.
 */
#include "careerstart.h"

#include "dayengine.h"
#include "game.h"
#include "jury.h"
#include "news.h"

#include "casefile.h"
#include "programfolder.h"

#include <QDir>
#include <QSet>

namespace qv {

// female is 0 or -1, so race 1 gives 1 (man) and 2 (woman), and race 3 gives 5 and 6; for example,
// 3*2 - (-1) - 1 = 6.
int portraitNumber(int race, int female) { return race * 2 - female - 1; }

QString bigPortraitPath(int race, int female)
{
    return QStringLiteral("\\lawyerBig") + QString::number(portraitNumber(race, female)) + QStringLiteral(".jpg");
}

// Returns an empty string for any race outside 1 to 3; skillDescription does the same outside 1 to
// 6.
QString raceDescription(int race)
{
    switch (race) {
    case 1:
        return QStringLiteral("Deloonies are farmers, miners, foresters and factory workers of the galaxy. They hate Bedoras, becouse they are rich and care only for money.");
    case 2:
        return QStringLiteral("Bedoras are the space capitalists, businesspeople and traders of the galaxy. They hate Zannattis because they attack their ships and steal their cargo.");
    case 3:
        return QStringLiteral("Zanattis, the dark outsiders, can by found as figter pilots, smugglers and assasins forming Space Mafia and Pirates. They hate Deloonies because they smell of space-manure.");
    }
    return QString();
}

QString skillDescription(int skill)
{
    switch (skill) {
    case 1:
        return QStringLiteral("Anybody with fast talking can communicate very quickly. Interrogation takes less time with this skill.");
    case 2:
        return QStringLiteral("Normaly you only work from 8 to 12 o'clock on Saturdays, while Sunday is a work-free day. With full hour saturday advantage you work from 8 to 17 o'clock on Saturdays, like on other days.");
    case 3:
        return QStringLiteral("Your spying ability enables you to know which persons the other lawyer will call for the interrogation.");
    case 4:
        return QStringLiteral("With this advantage, you are very attractive. Your physical appearance helps you to persuade the members of the opposite sex in the jury.");
    case 5:
        return QStringLiteral("Every case needs an introduction and closing statement. With expert writing your statements will have more inffluence on the jury while writing them takes less time.");
    case 6:
        return QStringLiteral("Knowing the INTER-stellar-NET in this time can help a lot. Your expertise enables you to surf the web time-free.");
    }
    return QString();
}

// Replaces the whole career with a default CareerState and leaves the rest of Game untouched.
void newCareer(Game& g) { g.career = CareerState{}; }

void applyCharacter(Game& g, const CharacterSheet& sheet)
{
    CareerState& s = g.career;
    // The name is cut again here because sheet.name is a public field that may be set without
    // setName.
    s.playerName = sheet.name.left(CharacterSheet::maxNameLength);
    s.playerRace = quint8(sheet.race);
    s.playerFemale = qint16(sheet.female);
    s.playerSkill = quint8(sheet.skill);
    // The small portrait uses the same N as bigPortraitPath, so race 2 female gives
    // "\lawyer4.jpg".
    s.playerPortrait = QStringLiteral("\\lawyer") + QString::number(portraitNumber(sheet.race, sheet.female)) + QStringLiteral(".jpg");
    s.reputation = 50;
}

QStringList caseFileNames(QStringList* unreadable)
{
    const auto filter = QDir::Files | QDir::Hidden;
    const auto order = QDir::Name | QDir::IgnoreCase;
    QStringList names = QDir(programFolder()).entryList({QStringLiteral("*.qvx")}, filter, order);
    // Names are compared without case, so a user file "Trial.QVX" is skipped when the program
    // folder has "trial.qvx". Hidden files are listed too.
    QSet<QString> known;
    for (const QString& n : names)
        known.insert(n.toLower());
    const QDir own(userCasesFolder());
    for (const QString& n : own.entryList({QStringLiteral("*.qvx")}, filter, order)) {
        if (known.contains(n.toLower()))
            continue;
        // Someone else's file: only what reads whole is offered.
        CaseFile c;
        // Each user case is read in full just to decide whether to offer it. The list holds bare
        // file names, not paths.
        if (loadCaseFile(own.filePath(n), c))
            names << n;
        else if (unreadable)
            *unreadable << n;
    }
    return names;
}

bool selectCase(Game& g, const QString& folder, const QString& fileName, QString* error)
{
    CaseFile c;
    QString why;
    // On failure nothing in g changes. The message is shown only when a stage exists, and error
    // gets the loader's reason.
    if (!loadCaseFile(QDir(folder).filePath(fileName), c, &why)) {
        // The game stays as it was: the player is told and picks another case.
        if (g.stage)
            g.st().showMessage(QStringLiteral("The case file %1 cannot be read.\n%2").arg(fileName, why));
        if (error)
            *error = why;
        return false;
    }
    g.loadedCase = std::move(c);
    // caseInProgress goes to 0 at selection, and startCase later sets it to -1.
    g.career.caseFileName = fileName;
    g.career.caseInProgress = 0;
    setCaseFolder(folder);
    return true;
}

void startCase(Game& g, bool prosecution)
{
    CareerState& s = g.career;
    const CaseFile& c = g.loadedCase;
    const int keywordLast = c.keywordLast;
    const int personCount = c.personCount;
    const int placeLast = c.placeLast;

    CreateJury(g);
    // The side is stored as -1 for prosecution and 0 for defense.
    s.playerSide = prosecution ? -1 : 0;
    s.currentDay = 1;
    s.currentTime = QStringLiteral("0750");
    s.currentTurn = 0;
    s.officePicture = QStringLiteral("ShipOffice");
    s.caseInProgress = -1;
    g.court = CourtHearing{}; // the court's counts and verdict belong to one case
    g.transcript = Transcript{};

    // A case without persons gives bounds such as (1 To 0): those arrays are empty.
    s.questionAsked.redim(0, keywordLast, 1, personCount, 1, 2);
    s.callsLeft.redim(1, personCount, 1, 2);
    // Each of the 2 * personCount cells starts at 2; with no persons the loop does nothing.
    for (quint8& calls : s.callsLeft.items())
        calls = 2;
    s.knownPlaces.redim(0, placeLast);
    s.opponentKnownPlaces.redim(0, placeLast);
    s.knownKeywords.redim(0, keywordLast);
    s.opponentKnownKeywords.redim(0, keywordLast);
    s.knownPersons.redim(0, personCount);
    s.opponentKnownPersons.redim(0, personCount);
    s.aiPersonReached.redim(1, personCount);
    s.aiPlaceVisited.redim(0, placeLast);
    s.aiTopicDiscussed.redim(0, personCount, 1, keywordLast);
    s.aiTopicClosed.redim(0, personCount, 1, keywordLast);
    s.aiContactArranged.redim(1, personCount);
    s.aiHotspotExamined.redim(1, placeLast, 1, 10);
    s.opponentEstimates.redim(0, keywordLast, 1, personCount, 1, 3);

    s.logCount = 0;
    s.argumentProgress = 0;
    s.opponentArgumentProgress = 0;
    s.meetingCount = 0;
    s.opponentMeetingCount = 0;
    s.aiPoliceReportRead = 0;
    s.idleTrialDays = 0;

    // Places 0 and 1 start known to the player and the opponent alike.
    for (int p : {0, 1}) {
        setFlag(s.knownPlaces, p);
        setFlag(s.opponentKnownPlaces, p);
    }
    for (int k = 1; k <= keywordLast; ++k) {
        const CaseKeyword* kw = keywordAt(g, k);
        // Keyword 0 is not checked. A keyword whose name ends in '$' or '#' is known to both sides
        // from the start, and a missing keyword is skipped.
        if (kw && (kw->name.endsWith(QLatin1Char('$')) || kw->name.endsWith(QLatin1Char('#')))) {
            setFlag(s.knownKeywords, k);
            setFlag(s.opponentKnownKeywords, k);
        }
    }
    for (int p = 1; p <= personCount; ++p) {
        const CasePerson* person = personAt(g, p);
        // Persons whose daysAfterStart is 0 are known to both sides at once; the others stay unset
        // here.
        if (person && person->daysAfterStart == 0) {
            setFlag(s.knownPersons, p);
            setFlag(s.opponentKnownPersons, p);
        }
    }
    // The opponent index is g.rnd.below(6) + 1, so each call draws from the game's random
    // generator. Its reputation is copied from that row of opponentTable.
    s.opponentIndex = quint8(g.rnd.below(6) + 1);
    s.opponentReputation = g.opponentTable[s.opponentIndex].reputation;
}

void caseIntroClicked(Game& g)
{
    // Any sound still playing is stopped before the news.
    g.st().stopSound();
    MorningNews(g);
    openGameScreen(g);
}

} // namespace qv
