/*
 * Binds each editor text box, named by its array and index, to one field of a CaseFile, and
 * converts between the box's text and that field. A table of BoxSpec entries gives each box its
 * conversion, the selection it needs and whether it spans lines. findBox looks an entry up, and
 * fieldOf turns an entry plus the current Selection into a typed pointer. boxText and storeBox
 * then read or write through that pointer. Count boxes (kind Shown) are never written here:
 * countText shows them, while growList enlarges each list together with the count field that
 * selectorBounds and countText read.
 */
#include "casebinding.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace qv::editor {
namespace {

using N = Needs;
using K = Conversion;

// One entry per box gives its array, its index within that array, the tooltip, the conversion, the
// selection it needs and the multi-line flag. findBox takes the first entry matching array and
// index, so each pair must appear once. Indices are not in table order: the Places count box is
// index 7 and the Keyword name is index 30.
const QList<BoxSpec> kBoxes = {
    {Box::Planet, 0, "Planet name", K::Text, N::Nothing, false},
    {Box::Planet, 1, "Name of the picture file of the planet", K::Text, N::Nothing, false},
    {Box::Planet, 2, "Short description of the planet", K::Text, N::Nothing, true},
    {Box::Planet, 3, "Deloony %", K::Byte, N::Nothing, false},
    {Box::Planet, 4, "Bedora %", K::Byte, N::Nothing, false},
    {Box::Planet, 5, "Zanatti %", K::Byte, N::Nothing, false},
    {Box::Case, 0, "Case name", K::Text, N::Nothing, false},
    {Box::Case, 1, "picture", K::Text, N::Nothing, false},
    {Box::Case, 2, "level introduction", K::Text, N::Nothing, true},
    {Box::Case, 3, "defense introduction", K::Text, N::Nothing, true},
    {Box::Case, 4, "prosecution introduction", K::Text, N::Nothing, true},
    {Box::Case, 5, "song", K::Byte, N::Nothing, false},
    {Box::Case, 6, "color", K::Int32, N::Nothing, false},
    {Box::Trial, 0, "Judge name", K::Text, N::Nothing, false},
    {Box::Trial, 1, "Judge picture", K::Byte, N::Nothing, false},
    {Box::Trial, 2, "charge", K::Text, N::Nothing, false},
    {Box::Trial, 3, "prosecution", K::Text, N::Nothing, false},
    {Box::Trial, 4, "defense", K::Text, N::Nothing, false},
    {Box::Trial, 5, "date at start d.m.y", K::Text, N::Nothing, false},
    {Box::Trial, 6, "Trial start ", K::Byte, N::Nothing, false},
    {Box::Law, 0, "Number of paragraphs", K::Shown, N::Nothing, false},
    {Box::Law, 1, "law paragraph", K::Text, N::Paragraph, true},
    {Box::Persons, 0, "Number of persons", K::Shown, N::Nothing, false},
    {Box::Persons, 1, "Name of person", K::Text, N::Person, false},
    {Box::Persons, 3, "days after start", K::Byte, N::Person, false},
    {Box::Persons, 4, "place index", K::Byte, N::Person, false},
    {Box::Places, 7, "Number of places", K::Shown, N::Nothing, false},
    {Box::Places, 0, "location name", K::Text, N::Nothing, false},
    {Box::Places, 1, "picture filename", K::Text, N::Nothing, false},
    {Box::Places, 2, "nu of hotspots", K::Shown, N::Nothing, false},
    {Box::Places, 3, "x1", K::Int16, N::Hotspot, false},
    {Box::Places, 4, "y1", K::Int16, N::Hotspot, false},
    {Box::Places, 5, "x2", K::Int16, N::Hotspot, false},
    {Box::Places, 6, "y2", K::Int16, N::Hotspot, false},
    {Box::Places, 8, "object monologue index", K::Byte, N::Hotspot, false},
    {Box::Keyword, 0, "Number of keywords", K::Shown, N::Nothing, false},
    {Box::Keyword, 30, "Keyword name", K::Text, N::Nothing, false},
    {Box::Keyword, 1, "1=dialog, 2=internet summary, 3=object examination, 4=police data summary", K::Byte, N::Nothing, false},
    // The defense column (2..15), then the prosecution column (16..29), both for the selected person.
    {Box::Keyword, 2, "Line of talk 1 - you", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 3, "Line of talk 2", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 4, "Line of talk 3 - you", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 5, "Line of talk 4", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 6, "Line of talk 5 - you", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 7, "Line of talk 6", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 8, "New keywords", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 9, "New places", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 10, "New persons", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 11, "New internet keywords", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 12, "Log note", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 13, "sensitive", K::Int16, N::DialoguePerson, false},
    {Box::Keyword, 14, "exact", K::Int16, N::DialoguePerson, false},
    {Box::Keyword, 15, "protective", K::Int16, N::DialoguePerson, false},
    {Box::Keyword, 16, "Line of talk 1 - you", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 17, "Line of talk 2", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 18, "Line of talk 3 - you", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 19, "Line of talk 4", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 20, "Line of talk 5 - you", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 21, "Line of talk 6", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 22, "New keywords", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 23, "New places", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 24, "New persons", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 25, "New internet keywords", K::Text, N::DialoguePerson, false},
    {Box::Keyword, 26, "Log note", K::Text, N::DialoguePerson, true},
    {Box::Keyword, 27, "sensitive", K::Int16, N::DialoguePerson, false},
    {Box::Keyword, 28, "exact", K::Int16, N::DialoguePerson, false},
    {Box::Keyword, 29, "protective", K::Int16, N::DialoguePerson, false},
};

// A pointer to the field a box edits; monostate when there is none (not selected, missing, or a count box).
using FieldPtr = std::variant<std::monostate, QString*, quint8*, qint16*, qint32*>;

// True when the item the box belongs to is picked. Paragraphs, persons, hotspots and dialogue
// persons are numbered from 1, so 0 there means nothing is selected.
bool selected(const BoxSpec& b, const Selection& s)
{
    switch (b.needs) {
    case N::Nothing: return true;
    case N::Paragraph: return s.paragraph != 0;
    case N::Person: return s.person != 0;
    case N::Hotspot: return s.hotspot != 0;
    case N::DialoguePerson: return s.dialoguePerson != 0;
    }
    // Reached only for a Needs value outside the listed cases.
    return false;
}

// Maps a box's offset within its dialogue column, 0..13, to a Dialogue field. The six talk lines
// go to lines[1]..lines[6], so offset 0 is lines[1]. Any other offset gives monostate.
FieldPtr dialogueField(Dialogue& d, int i)
{
    switch (i) {
    case 0: case 1: case 2: case 3: case 4: case 5: return &d.lines[i + 1];
    case 6: return &d.newKeywords;
    case 7: return &d.newPlaces;
    case 8: return &d.newPersons;
    case 9: return &d.newNetKeywords;
    case 10: return &d.logNote;
    case 11: return &d.sensitiveEffect;
    case 12: return &d.exactEffect;
    case 13: return &d.protectiveEffect;
    }
    return {};
}

// The field of box `b`. `dialogueSpare` stands in for a dialogue the keyword does not hold yet.
FieldPtr fieldOf(CaseFile& c, const Selection& s, const BoxSpec& b, Dialogue* dialogueSpare)
{
    // Gives monostate whenever has() reports the selected item absent, so a short or damaged list
    // reads as no field rather than being indexed past its end.
    switch (b.array) {
    case Box::Planet:
        switch (b.index) {
        case 0: return &c.planetName;
        case 1: return &c.planetPicture;
        case 2: return &c.planetDescription;
        case 3: return &c.deloonyPercent;
        case 4: return &c.bedoraPercent;
        case 5: return &c.zanattiPercent;
        }
        break;
    case Box::Case:
        switch (b.index) {
        case 0: return &c.caseName;
        case 1: return &c.casePicture;
        case 2: return &c.levelIntroduction;
        case 3: return &c.defenseIntroduction;
        case 4: return &c.prosecutionIntroduction;
        case 5: return &c.songNumber;
        case 6: return &c.textColor;
        }
        break;
    case Box::Trial:
        switch (b.index) {
        case 0: return &c.judgeName;
        case 1: return &c.judgePicture;
        case 2: return &c.charge;
        case 3: return &c.prosecutionParty;
        case 4: return &c.defenseParty;
        case 5: return &c.startDate;
        case 6: return &c.trialStartDay;
        }
        break;
    case Box::Law:
        // Only index 1 of Law edits a field; index 0 is the count box.
        if (b.index == 1 && c.lawParagraphs.has(s.paragraph))
            return &c.lawParagraphs(s.paragraph);
        break;
    case Box::Persons:
        if (!c.persons.has(s.person))
            break;
        switch (b.index) {
        case 1: return &c.persons(s.person).name;
        case 3: return &c.persons(s.person).daysAfterStart;
        case 4: return &c.persons(s.person).placeIndex;
        }
        break;
    case Box::Places: {
        if (!c.places.has(s.place))
            break;
        CasePlace& pl = c.places(s.place);
        // Name and picture belong to the place itself and need no hotspot; every other Places box
        // needs the selected hotspot to exist.
        if (b.index == 0)
            return &pl.name;
        if (b.index == 1)
            return &pl.picture;
        if (!pl.hotspots.has(s.hotspot))
            break;
        Hotspot& h = pl.hotspots(s.hotspot);
        switch (b.index) {
        case 3: return &h.x1;
        case 4: return &h.y1;
        case 5: return &h.x2;
        case 6: return &h.y2;
        case 8: return &h.monologueKeyword;
        }
        break;
    }
    case Box::Keyword: {
        if (!c.keywords.has(s.keyword))
            break;
        CaseKeyword& kw = c.keywords(s.keyword);
        if (b.index == 30)
            return &kw.name;
        if (b.index == 1)
            return &kw.kind;
        // Index 1 (kind) and 30 (name) are handled above; only 2..29 remain as dialogue boxes.
        if (b.index < 2 || b.index > 29)
            break;
        // Indices 2..15 are side 1 and 16..29 are side 2; subtracting the column's first index
        // gives the dialogueField offset. Example: index 19 gives side 2 and offset 3, which is
        // lines[4].
        const int side = b.index < 16 ? 1 : 2;
        const int field = b.index - (side == 1 ? 2 : 16);
        if (kw.dialogues.has(side, s.dialoguePerson))
            return dialogueField(kw.dialogues(side, s.dialoguePerson), field);
        // The keyword holds no dialogue for this side and person, but the person exists, so the
        // box reads or edits the caller's spare Dialogue instead. storeBox copies that spare into
        // the keyword only after a real change.
        if (dialogueSpare && s.dialoguePerson >= 1 && s.dialoguePerson <= c.personCount)
            return dialogueField(*dialogueSpare, field);
        break;
    }
    }
    return {};
}

QString numberText(qint64 v)
{
    return QString::number(v);
}

// Parses text into lo..hi. Callers pass the field type's own range, so the cast to T cannot wrap.
// Unchanged tells the caller that the value equals the stored one and nothing was written.
template <class T>
StoreResult storeNumber(T* field, const QString& text, qint64 lo, qint64 hi)
{
    qint64 v = 0;
    if (!parseWholeNumber(text, lo, hi, &v))
        return StoreResult::Ignored;
    if (*field == T(v))
        return StoreResult::Unchanged;
    *field = T(v);
    return StoreResult::Stored;
}

} // namespace

QString boxArrayName(Box array)
{
    switch (array) {
    case Box::Planet: return QStringLiteral("txtPlanet");
    case Box::Case: return QStringLiteral("txtCase");
    case Box::Trial: return QStringLiteral("txtTrial");
    case Box::Law: return QStringLiteral("txtLaw");
    case Box::Persons: return QStringLiteral("txtPersons");
    case Box::Places: return QStringLiteral("txtPlaces");
    case Box::Keyword: return QStringLiteral("txtKeyword");
    }
    return QString();
}

const QList<BoxSpec>& boxSpecs()
{
    return kBoxes;
}

// Linear scan of the table: the first match, or nullptr for a pair that has no box.
const BoxSpec* findBox(Box array, int index)
{
    for (const BoxSpec& b : kBoxes)
        if (b.array == array && b.index == index)
            return &b;
    return nullptr;
}

bool parseWholeNumber(const QString& text, qint64 lo, qint64 hi, qint64* value)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    // The C locale reads '.' as the decimal point whatever the user's locale.
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return false;
    const double r = std::nearbyint(d); // the default rounding mode rounds halves to even
    // Checked after rounding. With lo 0 and hi 255, "255.4" passes as 255, while "255.5" rounds to
    // 256 and is refused.
    if (r < double(lo) || r > double(hi))
        return false;
    *value = qint64(r);
    return true;
}

qint32 rgbColor(qint64 red, qint64 green, qint64 blue)
{
    // Each part is clamped to 0..255 and packed with red lowest. Example: red 255, green 128, blue
    // 0 gives 255 + 32768 = 33023, and red 300 counts as 255.
    auto part = [](qint64 v) { return qint32(std::clamp<qint64>(v, 0, 255)); };
    return part(red) + 256 * part(green) + 65536 * part(blue);
}

QString toBoxLines(const QString& stored)
{
    QString s = stored;
    return s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString fromBoxLines(const QString& shown)
{
    QString s = toBoxLines(shown); // a pasted "\r\n" must not become "\r\r\n"
    // Example: "a\r\nb\nc" first becomes "a\nb\nc" and then "a\r\nb\r\nc".
    return s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Returns nullopt for an unknown box, a count box or an unselected item, so the window leaves the
// box showing what it had. A selected but missing field reads as empty text for Text boxes and as
// "0" for number boxes.
std::optional<QString> boxText(const CaseFile& c, const Selection& s, Box array, int index)
{
    const BoxSpec* b = findBox(array, index);
    if (!b || b->kind == K::Shown || !selected(*b, s))
        return std::nullopt;
    // Stands in for a dialogue the keyword lacks, so a selected person without one shows a default
    // Dialogue's values.
    Dialogue spare;
    // The const_cast only lets the shared fieldOf serve this reader; nothing is written through
    // the pointer here.
    const FieldPtr f = fieldOf(const_cast<CaseFile&>(c), s, *b, &spare);
    QString text;
    if (auto p = std::get_if<QString*>(&f))
        text = b->multiLine ? toBoxLines(**p) : **p;
    else if (auto p = std::get_if<quint8*>(&f))
        text = numberText(**p);
    else if (auto p = std::get_if<qint16*>(&f))
        text = numberText(**p);
    else if (auto p = std::get_if<qint32*>(&f))
        text = numberText(**p);
    else if (b->kind == K::Text)
        text = QString();
    else
        text = QStringLiteral("0");
    return text;
}

StoreResult storeBox(CaseFile& c, const Selection& s, Box array, int index, const QString& text)
{
    const BoxSpec* b = findBox(array, index);
    // Same refusals as boxText: unknown box, count box or unselected item.
    if (!b || b->kind == K::Shown || !selected(*b, s))
        return StoreResult::Ignored;
    Dialogue spare;
    FieldPtr f = fieldOf(c, s, *b, &spare);
    // Worked out before anything is written: true only when fieldOf pointed into the spare, that
    // is, a dialogue box with a field but no dialogue stored for this side and person. A
    // non-monostate result already implies the keyword exists.
    const bool intoSpare = b->needs == N::DialoguePerson && !std::holds_alternative<std::monostate>(f)
        && !c.keywords(s.keyword).dialogues.has(b->index < 16 ? 1 : 2, s.dialoguePerson);

    StoreResult r = StoreResult::Ignored;
    if (auto p = std::get_if<QString*>(&f)) {
        const QString v = b->multiLine ? fromBoxLines(text) : text;
        // Compare as shown: a stored text whose line breaks differ from ours is kept as it is.
        if ((b->multiLine ? toBoxLines(**p) : **p) == (b->multiLine ? toBoxLines(v) : v))
            r = StoreResult::Unchanged;
        else {
            **p = v;
            r = StoreResult::Stored;
        }
    } else if (auto p = std::get_if<quint8*>(&f)) {
        // The bounds are each field type's full range, so a number the type cannot hold is Ignored
        // instead of being wrapped.
        r = storeNumber(*p, text, 0, 255);
    } else if (auto p = std::get_if<qint16*>(&f)) {
        r = storeNumber(*p, text, -32768, 32767);
    } else if (auto p = std::get_if<qint32*>(&f)) {
        r = storeNumber(*p, text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    }

    // A keyword from elsewhere may lack its dialogues; the first real text creates them for every person.
    if (intoSpare && r == StoreResult::Stored) {
        CaseKeyword& kw = c.keywords(s.keyword);
        // Sizes the array to 2 sides by personCount persons, keeping the dialogues already held;
        // then the spare, which now holds the edit, becomes this person's dialogue on the edited
        // side.
        kw.dialogues.redimPreserve({{1, 2}, {1, c.personCount}});
        kw.dialogues(b->index < 16 ? 1 : 2, s.dialoguePerson) = spare;
    }
    return r;
}

Bounds selectorBounds(const CaseFile& c, Selector selector, int place)
{
    // Lists numbered from 1 run 1..count, or 0..0 when empty so the selector selects nothing.
    // Example: 3 persons give 1..3, and no persons give 0..0. Places and keywords run 0..their
    // last index.
    auto fromOne = [](int count) { return Bounds{count != 0 ? 1 : 0, count}; };
    switch (selector) {
    case Selector::Paragraph: return fromOne(c.paragraphCount);
    case Selector::Person:
    case Selector::DialoguePerson: return fromOne(c.personCount);
    case Selector::Place: return Bounds{0, c.placeLast};
    // An unknown place counts as having no hotspots.
    case Selector::Hotspot: return fromOne(c.places.has(place) ? c.places(place).hotspotCount : 0);
    case Selector::Keyword: return Bounds{0, c.keywordLast};
    }
    return {};
}

QString countText(const CaseFile& c, Box array, int index, int place)
{
    if (array == Box::Law && index == 0)
        return QString::number(c.paragraphCount);
    if (array == Box::Persons && index == 0)
        return QString::number(c.personCount);
    // Places and keywords store their last index, so their count is that plus one: a placeLast of
    // 4 shows 5. Paragraphs, persons and hotspots store the count itself.
    if (array == Box::Places && index == 7)
        return QString::number(c.placeLast + 1);
    if (array == Box::Places && index == 2)
        return QString::number(c.places.has(place) ? c.places(place).hotspotCount : 0);
    if (array == Box::Keyword && index == 0)
        return QString::number(c.keywordLast + 1);
    return QString();
}

int listLimit(Selector)
{
    return 255; // every count is a byte; places and keywords are numbered 0..255
}

QString listLimitMessage(Selector list)
{
    switch (list) {
    case Selector::Paragraph: return QStringLiteral("A case can hold at most 255 law paragraphs.");
    case Selector::Person:
    case Selector::DialoguePerson: return QStringLiteral("A case can hold at most 255 persons.");
    case Selector::Place: return QStringLiteral("A case can hold at most 256 places (numbered 0 to 255).");
    case Selector::Hotspot: return QStringLiteral("A place can hold at most 255 hotspots.");
    case Selector::Keyword: return QStringLiteral("A case can hold at most 256 keywords (numbered 0 to 255).");
    }
    return QString();
}

bool growList(CaseFile& c, Selector list, int newMax, int place)
{
    // Refuses 0, negatives and anything above 255 before touching the case, so the quint8 casts
    // below cannot wrap.
    if (newMax < 1 || newMax > listLimit(list))
        return false;
    switch (list) {
    case Selector::Paragraph:
        // Each count field is written together with its array's new bounds, because selectorBounds
        // and countText read the count, not the array.
        c.paragraphCount = quint8(newMax);
        c.lawParagraphs.redimPreserve(1, newMax);
        return true;
    case Selector::Person:
        c.personCount = quint8(newMax);
        c.persons.redimPreserve(1, newMax);
        // Every existing keyword's dialogue array follows the new person count, so a dialogue slot
        // exists for each person.
        for (int k = 0; k <= c.keywordLast; ++k)
            if (c.keywords.has(k))
                c.keywords(k).dialogues.redimPreserve({{1, 2}, {1, newMax}});
        return true;
    case Selector::Place:
        c.placeLast = quint8(newMax);
        c.places.redimPreserve(0, newMax);
        return true;
    case Selector::Hotspot: {
        if (!c.places.has(place))
            return false;
        CasePlace& pl = c.places(place);
        pl.hotspotCount = quint8(newMax);
        pl.hotspots.redimPreserve(1, newMax);
        return true;
    }
    case Selector::Keyword:
        c.keywordLast = quint8(newMax);
        c.keywords.redimPreserve(0, newMax);
        // The keyword at newMax gets a fresh array of 2 sides by personCount persons; with no
        // persons there is nothing to size it by.
        if (c.personCount != 0)
            c.keywords(newMax).dialogues.redim(1, 2, 1, c.personCount);
        return true;
    case Selector::DialoguePerson:
        // The dialogue person list follows the person count and cannot be grown on its own.
        return false;
    }
    return false;
}

void resetCase(CaseFile& c)
{
    // New replaces the whole case with the value newCaseFile gives.
    c = newCaseFile();
}

} // namespace qv::editor
