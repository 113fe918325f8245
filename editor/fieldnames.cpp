/*
 * Translates the case check's field paths into the words an author sees in the editor. boxLabel
 * maps a box and index to that box's visible label. boxForField maps a check field name, with a
 * dialogue side where one applies, to the box and index that edit it. authorWhere parses a
 * problem's "where" path, names the person, place or keyword it points at from the case file, and
 * ends with the field's label from the other two. All lookup tables are function-local statics
 * built on first use.
 */
#include "fieldnames.h"

#include <QHash>
#include <QRegularExpression>

namespace qv::editor {

// Returns an empty string for an index that has no label in its box, such as index 2 of Persons.
// Keyword indexes 2 to 29 hold the dialogue lines of both sides, 14 each, so they share one list
// of names.
QString boxLabel(Box array, int index)
{
    // Indexed by int(array), so these entries have to keep the order of Box's values.
    static const QHash<int, const char*> labels[] = {
        // Planet
        {{0, "Planet name"}, {1, "Planet picture"}, {2, "Description"}, {3, "Deloony %"}, {4, "Bedora %"}, {5, "Zanatti %"}},
        // Case
        {{0, "Case name"}, {1, "Case picture"}, {2, "Level introduction"}, {3, "Defense introduction"},
         {4, "Prosecution introduction"}, {5, "Song"}, {6, "Color"}},
        // Trial
        {{0, "Judge name"}, {1, "Judge picture"}, {2, "Charge"}, {3, "Prosecution"}, {4, "Defense"},
         {5, "Date at start (d.m.y)"}, {6, "Trial starts on day"}},
        // Law
        {{0, "Number of paragraphs"}, {1, "Law paragraph"}},
        // Persons
        {{0, "Number of persons"}, {1, "Name with portrait code"}, {3, "Days after start"}, {4, "Place index"}},
        // Places
        {{0, "Location name"}, {1, "Picture"}, {2, "Number of hotspots"}, {3, "x1"}, {4, "y1"}, {5, "x2"}, {6, "y2"},
         {7, "Number of places"}, {8, "Object monologue keyword"}},
        // Keyword
        {{0, "Number of keywords"}, {1, "Kind"}, {30, "Keyword name"}},
    };
    if (array == Box::Keyword && index >= 2 && index <= 29) {
        static const char* const dialogue[] = {"Line 1 (you)", "Line 2", "Line 3 (you)", "Line 4", "Line 5 (you)", "Line 6",
                                               "New keywords", "New places", "New persons", "New net keywords", "Log note",
                                               "Sensitive", "Exact", "Protective"};
        return QLatin1String(dialogue[(index - 2) % 14]);
    }
    return QLatin1String(labels[int(array)].value(index, ""));
}

std::optional<std::pair<Box, int>> boxForField(CaseProblem::Area area, const QString& field, int side)
{
    static const QHash<QString, std::pair<Box, int>> top = {
        {QStringLiteral("planetName"), {Box::Planet, 0}},     {QStringLiteral("planetPicture"), {Box::Planet, 1}},
        {QStringLiteral("planetDescription"), {Box::Planet, 2}}, {QStringLiteral("deloonyPercent"), {Box::Planet, 3}},
        {QStringLiteral("bedoraPercent"), {Box::Planet, 4}},  {QStringLiteral("zanattiPercent"), {Box::Planet, 5}},
        {QStringLiteral("caseName"), {Box::Case, 0}},         {QStringLiteral("casePicture"), {Box::Case, 1}},
        {QStringLiteral("levelIntroduction"), {Box::Case, 2}}, {QStringLiteral("defenseIntroduction"), {Box::Case, 3}},
        {QStringLiteral("prosecutionIntroduction"), {Box::Case, 4}}, {QStringLiteral("songNumber"), {Box::Case, 5}},
        {QStringLiteral("textColor"), {Box::Case, 6}},        {QStringLiteral("judgeName"), {Box::Trial, 0}},
        {QStringLiteral("judgePicture"), {Box::Trial, 1}},    {QStringLiteral("charge"), {Box::Trial, 2}},
        {QStringLiteral("prosecutionParty"), {Box::Trial, 3}}, {QStringLiteral("defenseParty"), {Box::Trial, 4}},
        {QStringLiteral("startDate"), {Box::Trial, 5}},       {QStringLiteral("trialStartDay"), {Box::Trial, 6}},
    };
    // Offsets of the dialogue fields inside one side's block of 14. The Keywords case adds 2 for
    // side 1 and 16 for any other non-zero side.
    static const QHash<QString, int> dialogue = {
        {QStringLiteral("newKeywords"), 6}, {QStringLiteral("newPlaces"), 7}, {QStringLiteral("newPersons"), 8},
        {QStringLiteral("newNetKeywords"), 9}, {QStringLiteral("logNote"), 10}, {QStringLiteral("sensitiveEffect"), 11},
        {QStringLiteral("exactEffect"), 12}, {QStringLiteral("protectiveEffect"), 13},
    };
    switch (area) {
    case CaseProblem::Planet:
    // Planet and Trial share one table; a field not in it gives no box.
    case CaseProblem::Trial:
        if (top.contains(field))
            return top.value(field);
        break;
    // Every Law field is the paragraph box.
    case CaseProblem::Law: return std::pair{Box::Law, 1};
    case CaseProblem::Persons:
        if (field == QLatin1String("daysAfterStart"))
            return std::pair{Box::Persons, 3};
        if (field == QLatin1String("placeIndex"))
            return std::pair{Box::Persons, 4};
        // Any other person field, the name included, goes to the name box.
        return std::pair{Box::Persons, 1};
    case CaseProblem::Places: {
        static const QHash<QString, int> place = {{QStringLiteral("picture"), 1}, {QStringLiteral("x1"), 3},
                                                  {QStringLiteral("y1"), 4},      {QStringLiteral("x2"), 5},
                                                  {QStringLiteral("y2"), 6},      {QStringLiteral("monologueKeyword"), 8}};
        // An unknown place field falls back to index 0, the location name.
        return std::pair{Box::Places, place.value(field, 0)};
    }
    case CaseProblem::Keywords:
        if (field == QLatin1String("kind"))
            return std::pair{Box::Keyword, 1};
        // Side 0 never reaches the dialogue table, so a dialogue field with no side goes to the
        // keyword name. For example logNote on side 2 gives 10 + 16 = 26, labelled "Log note".
        if (side != 0 && dialogue.contains(field))
            return std::pair{Box::Keyword, dialogue.value(field) + (side == 1 ? 2 : 16)};
        return std::pair{Box::Keyword, 30};
    }
    // Reached for an area the switch does not return from, and for an unknown Planet or Trial
    // field.
    return std::nullopt;
}

namespace {

// An item's number and name, or its number alone where a damaged case lacks it.
QString personName(const CaseFile& c, int p)
{
    // Empty when the case has no person p, so named() prints the number alone. Otherwise it is the
    // name part that splitPersonEntry takes from the entry, trimmed.
    if (!c.persons.has(p))
        return QString();
    return splitPersonEntry(c.persons(p).name).name.toString().trimmed();
}

QString named(const QString& what, int n, const QString& name)
{
    // For example ("Place", 3, "Kitchen") gives "Place 3 (Kitchen)", and ("Place", 3, "") gives
    // "Place 3".
    return name.isEmpty() ? QStringLiteral("%1 %2").arg(what).arg(n) : QStringLiteral("%1 %2 (%3)").arg(what).arg(n).arg(name);
}

QString lowerFirst(QString s)
{
    if (!s.isEmpty() && !(s.size() > 1 && s.at(1).isDigit()))
        s[0] = s.at(0).toLower();
    return s;
}

} // namespace

QString authorWhere(const CaseFile& c, const CaseProblem& problem)
{
    // A path is matched in stages: itemPattern takes the list and number, then hotspotPattern or
    // dialoguePattern the remainder. Numbers may be negative.
    static const QRegularExpression itemPattern(QStringLiteral("^(persons|places|keywords)\\((-?\\d+)\\)(.*)$"));
    static const QRegularExpression hotspotPattern(QStringLiteral("^\\.hotspots\\((-?\\d+)\\)(.*)$"));
    static const QRegularExpression dialoguePattern(QStringLiteral("^\\.dialogues\\((-?\\d+), *(-?\\d+)\\)(.*)$"));
    const QString& where = problem.where;

    // A field of the case itself, or a whole list.
    const QRegularExpressionMatch item = itemPattern.match(where);
    // Lists are looked up before boxForField, and a path that neither of them names is returned
    // unchanged.
    if (!item.hasMatch()) {
        static const QHash<QString, QString> lists = {
            {QStringLiteral("lawParagraphs"), QStringLiteral("Law paragraphs")},
            {QStringLiteral("persons"), QStringLiteral("Persons")},
            {QStringLiteral("places"), QStringLiteral("Places")},
            {QStringLiteral("keywords"), QStringLiteral("Keywords")},
            {QStringLiteral("deloonyPercent + bedoraPercent + zanattiPercent"),
             QStringLiteral("Deloony %, Bedora % and Zanatti %")},
        };
        if (lists.contains(where))
            return lists.value(where);
        if (const auto box = boxForField(problem.area, where, 0))
            return boxLabel(box->first, box->second);
        return where;
    }

    const int n = item.captured(2).toInt();
    QString rest = item.captured(3);
    QString text;
    int side = 0;
    if (item.captured(1) == QLatin1String("persons")) {
        text = named(QStringLiteral("Person"), n, personName(c, n));
    } else if (item.captured(1) == QLatin1String("places")) {
        text = named(QStringLiteral("Place"), n, c.places.has(n) ? c.places(n).name.trimmed() : QString());
        const QRegularExpressionMatch h = hotspotPattern.match(rest);
        if (h.hasMatch()) {
            text += QStringLiteral(", hotspot %1").arg(h.captured(1));
            rest = h.captured(2);
        }
    } else {
        text = named(QStringLiteral("Keyword"), n,
                     c.keywords.has(n) ? KeywordDisplayName(c.keywords(n).name).trimmed() : QString());
        const QRegularExpressionMatch d = dialoguePattern.match(rest);
        // Traced: "keywords(0).dialogues(1, 2).logNote" in the Keywords area gives "Keyword 0
        // (name), defense text with person 2 (name): log note", with the field resolved on side 1
        // to box index 12.
        if (d.hasMatch()) {
            side = d.captured(1).toInt();
            const int p = d.captured(2).toInt();
            const QString whose = side == 1 ? QStringLiteral("defense") : side == 2 ? QStringLiteral("prosecution")
                                                                                      : QStringLiteral("side %1").arg(side);
            text += QStringLiteral(", %1 text with %2").arg(whose, lowerFirst(named(QStringLiteral("Person"), p, personName(c, p))));
            rest = d.captured(3);
        }
    }
    // A path with no trailing field, such as "places(3)", names the item alone.
    if (rest.startsWith(QLatin1Char('.'))) {
        const QString field = rest.mid(1);
        // hotspots and dialogues name whole lists; passed to boxForField they would fall back to
        // the location name or keyword name box.
        if (field == QLatin1String("hotspots"))
            return text + QStringLiteral(": hotspots");
        if (field == QLatin1String("dialogues"))
            return text + QStringLiteral(": dialogues");
        const auto box = boxForField(problem.area, field, side);
        text += QStringLiteral(": ") + (box ? lowerFirst(boxLabel(box->first, box->second)) : field);
    }
    return text;
}

} // namespace qv::editor
