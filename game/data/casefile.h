#pragma once
// One playable case: planet, introductions, trial data, law paragraphs, persons, places with hotspots and
// keywords with what every person says about each to either side. Persons are numbered from 1, places and
// keywords from 0; place 0 is the office, place 1 the court, keyword 0 the police report.
#include "recordlayout.h"

#include <QString>

namespace qv {

struct Hotspot {
    qint16 x1 = 0;
    qint16 x2 = 0;
    qint16 y1 = 0;
    qint16 y2 = 0;
    qint16 reserved = 0;
    quint8 monologueKeyword = 0;
    friend bool operator==(const Hotspot&, const Hotspot&) = default;
};

struct Dialogue {
    FixedArray<QString, 1, 6> lines; // odd lines are the lawyer's, even lines the person's
    QString newKeywords;             // comma lists of numbers, e.g. "5,6,34,2"
    QString newPlaces;
    QString newPersons;
    QString newNetKeywords;
    QString logNote;
    qint16 sensitiveEffect = 0;      // positive makes the defendant look more guilty
    qint16 exactEffect = 0;
    qint16 protectiveEffect = 0;
    friend bool operator==(const Dialogue&, const Dialogue&) = default;
};

struct CasePerson {
    QString name; // display name followed by the three characters of the portrait code
    quint8 daysAfterStart = 0;
    quint8 placeIndex = 0;
    friend bool operator==(const CasePerson&, const CasePerson&) = default;
};

struct CasePlace {
    QString name;
    QString picture;
    quint8 hotspotCount = 0;
    DynArray<Hotspot> hotspots; // (1 To hotspotCount)
    friend bool operator==(const CasePlace&, const CasePlace&) = default;
};

enum KeywordKind : quint8 { KeywordDialog = 1, KeywordInternet = 2, KeywordExamination = 3, KeywordPolice = 4 };

struct CaseKeyword {
    QString name;            // may end in a marker "#", "$" or "%" that is never shown
    quint8 kind = 0;         // KeywordKind
    DynArray<Dialogue> dialogues; // (1 To 2, 1 To personCount): side 1 defense, 2 prosecution; then person
    friend bool operator==(const CaseKeyword&, const CaseKeyword&) = default;
};

struct CaseFile {
    QString planetName;
    QString planetPicture;
    quint8 deloonyPercent = 0;
    quint8 bedoraPercent = 0;
    quint8 zanattiPercent = 0;
    QString planetDescription;
    QString caseName;
    QString casePicture;
    QString levelIntroduction;
    QString defenseIntroduction;
    QString prosecutionIntroduction;
    qint32 textColor = 0; // RGB: red in the lowest byte
    quint8 songNumber = 0;
    QString judgeName;
    quint8 judgePicture = 0;
    QString prosecutionParty;
    QString defenseParty;
    QString charge;
    QString startDate;    // "d.m.y" of day 0
    quint8 trialStartDay = 0;
    quint8 paragraphCount = 0;
    DynArray<QString> lawParagraphs; // (1 To paragraphCount)
    quint8 personCount = 0;
    quint8 placeLast = 0;
    quint8 keywordLast = 0;
    DynArray<CasePerson> persons;    // (1 To personCount)
    DynArray<CasePlace> places;      // (0 To placeLast)
    DynArray<CaseKeyword> keywords;  // (0 To keywordLast)
    friend bool operator==(const CaseFile&, const CaseFile&) = default;
};

inline constexpr Field kHotspotFields[] = {
    QV_FIELD(Hotspot, x1), QV_FIELD(Hotspot, x2), QV_FIELD(Hotspot, y1),
    QV_FIELD(Hotspot, y2), QV_FIELD(Hotspot, reserved), QV_FIELD(Hotspot, monologueKeyword),
};
inline constexpr RecordLayout kHotspotLayout{"Hotspot", kHotspotFields, int(std::size(kHotspotFields))};
template <> inline constexpr const RecordLayout* layoutFor<Hotspot> = &kHotspotLayout;

inline constexpr Field kDialogueFields[] = {
    QV_FIELD(Dialogue, lines),          QV_FIELD(Dialogue, newKeywords),  QV_FIELD(Dialogue, newPlaces),
    QV_FIELD(Dialogue, newPersons),     QV_FIELD(Dialogue, newNetKeywords), QV_FIELD(Dialogue, logNote),
    QV_FIELD(Dialogue, sensitiveEffect), QV_FIELD(Dialogue, exactEffect), QV_FIELD(Dialogue, protectiveEffect),
};
inline constexpr RecordLayout kDialogueLayout{"Dialogue", kDialogueFields, int(std::size(kDialogueFields))};
template <> inline constexpr const RecordLayout* layoutFor<Dialogue> = &kDialogueLayout;

inline constexpr Field kCasePersonFields[] = {
    QV_FIELD(CasePerson, name), QV_FIELD(CasePerson, daysAfterStart), QV_FIELD(CasePerson, placeIndex),
};
inline constexpr RecordLayout kCasePersonLayout{"CasePerson", kCasePersonFields, int(std::size(kCasePersonFields))};
template <> inline constexpr const RecordLayout* layoutFor<CasePerson> = &kCasePersonLayout;

inline constexpr Field kCasePlaceFields[] = {
    QV_FIELD(CasePlace, name), QV_FIELD(CasePlace, picture), QV_FIELD(CasePlace, hotspotCount),
    QV_FIELD(CasePlace, hotspots),
};
inline constexpr RecordLayout kCasePlaceLayout{"CasePlace", kCasePlaceFields, int(std::size(kCasePlaceFields))};
template <> inline constexpr const RecordLayout* layoutFor<CasePlace> = &kCasePlaceLayout;

inline constexpr Field kCaseKeywordFields[] = {
    QV_FIELD(CaseKeyword, name), QV_FIELD(CaseKeyword, kind), QV_DYN_FIELD(CaseKeyword, dialogues, 2),
};
inline constexpr RecordLayout kCaseKeywordLayout{"CaseKeyword", kCaseKeywordFields, int(std::size(kCaseKeywordFields))};
template <> inline constexpr const RecordLayout* layoutFor<CaseKeyword> = &kCaseKeywordLayout;

inline constexpr Field kCaseFileFields[] = {
    QV_FIELD(CaseFile, planetName),        QV_FIELD(CaseFile, planetPicture),   QV_FIELD(CaseFile, deloonyPercent),
    QV_FIELD(CaseFile, bedoraPercent),     QV_FIELD(CaseFile, zanattiPercent),  QV_FIELD(CaseFile, planetDescription),
    QV_FIELD(CaseFile, caseName),          QV_FIELD(CaseFile, casePicture),     QV_FIELD(CaseFile, levelIntroduction),
    QV_FIELD(CaseFile, defenseIntroduction), QV_FIELD(CaseFile, prosecutionIntroduction),
    QV_FIELD(CaseFile, textColor),         QV_FIELD(CaseFile, songNumber),      QV_FIELD(CaseFile, judgeName),
    QV_FIELD(CaseFile, judgePicture),      QV_FIELD(CaseFile, prosecutionParty), QV_FIELD(CaseFile, defenseParty),
    QV_FIELD(CaseFile, charge),            QV_FIELD(CaseFile, startDate),       QV_FIELD(CaseFile, trialStartDay),
    QV_FIELD(CaseFile, paragraphCount),    QV_FIELD(CaseFile, lawParagraphs),   QV_FIELD(CaseFile, personCount),
    QV_FIELD(CaseFile, placeLast),         QV_FIELD(CaseFile, keywordLast),     QV_FIELD(CaseFile, persons),
    QV_FIELD(CaseFile, places),            QV_FIELD(CaseFile, keywords),
};
inline constexpr RecordLayout kCaseFileLayout{"CaseFile", kCaseFileFields, int(std::size(kCaseFileFields))};
template <> inline constexpr const RecordLayout* layoutFor<CaseFile> = &kCaseFileLayout;

static_assert(hasFixedSize(kHotspotLayout) && minimumBytes(kHotspotLayout) == 11, "a hotspot takes 11 bytes");
static_assert(minimumBytes(kCasePersonLayout) == 4);

// Reads a case into `into`; on failure `into` is unchanged and `error` says where the file is damaged.
bool loadCaseFile(const QString& path, CaseFile& into, QString* error = nullptr);
bool saveCaseFile(const QString& path, const CaseFile& caseFile, QString* error = nullptr);

// The case as the editor's New leaves it: empty texts, start date "0", the office as place 0 and the
// police report as keyword 0, nothing else.
CaseFile newCaseFile();

// A keyword name without its marker: a final "#", "$" or "%" is never shown.
QString KeywordDisplayName(const QString& name);

// A person's `name` as the game reads it: the name shown, then the last three characters naming the portrait
// (race letter, sex letter, number: "Rix Valozdm1"). An entry shorter than the code is all name, with no code.
// The views point into `entry`.
constexpr int kPortraitCodeLength = 3;
struct PersonEntryParts {
    QStringView name;
    QStringView portrait;
};
PersonEntryParts splitPersonEntry(QStringView entry);
// The entry that splits back into `name` and `portrait` when the code has its three characters.
QString joinPersonEntry(const QString& name, const QString& portrait);

} // namespace qv
