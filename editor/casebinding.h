#pragma once
// Which text box of the editor edits which field of the case, how its text is converted, and how the lists
// of a case grow. No widgets here: the window wires these rules to its boxes and selectors.
#include "casefile.h"

#include <QList>
#include <QString>

#include <optional>

namespace qv::editor {

// The control arrays of text boxes, one per page area.
enum class Box { Planet, Case, Trial, Law, Persons, Places, Keyword };
QString boxArrayName(Box array); // "txtPlanet", ...

enum class Conversion { Text, Byte, Int16, Int32, Shown };

// What a box needs selected before it shows or stores anything.
enum class Needs { Nothing, Paragraph, Person, Hotspot, DialoguePerson };

struct BoxSpec {
    Box array;
    int index;
    const char* tooltip;
    Conversion kind;
    Needs needs;
    bool multiLine;
};
const QList<BoxSpec>& boxSpecs();
const BoxSpec* findBox(Box array, int index);

// The numbers the six selectors show: paragraph (SlideText1), person (2), place (3), hotspot (4),
// keyword (5) and the person whose dialogue is shown (6). 0 on a list numbered from 1 selects nothing.
struct Selection {
    int paragraph = 0;
    int person = 0;
    int place = 0;
    int hotspot = 0;
    int keyword = 0;
    int dialoguePerson = 0;
};

// The text a box shows for the case, or nothing when its item is not selected (the box keeps what it showed).
// An item that is selected but missing from a damaged case shows as empty.
std::optional<QString> boxText(const CaseFile& c, const Selection& s, Box array, int index);

enum class StoreResult { Stored, Unchanged, Ignored };
// Converts `text` by the box's kind and stores it. Text that does not convert, a number out of the field's
// range, an unselected or missing item leave the case as it was (Ignored).
StoreResult storeBox(CaseFile& c, const Selection& s, Box array, int index, const QString& text);

// A plain decimal number, optional sign and fraction, blanks around; rounded to the nearest whole number,
// halves to even. False for anything else or a value outside lo..hi.
bool parseWholeNumber(const QString& text, qint64 lo, qint64 hi, qint64* value);

// The colour of three answers; components are held to 0..255.
qint32 rgbColor(qint64 red, qint64 green, qint64 blue);

// Multi-line boxes show line breaks as "\n"; the case keeps them as "\r\n".
QString toBoxLines(const QString& stored);
QString fromBoxLines(const QString& shown);

// The selectors' bounds for the case; the hotspot selector's for the place `place`.
struct Bounds {
    int min = 0;
    int max = 0;
};
enum class Selector { Paragraph = 1, Person = 2, Place = 3, Hotspot = 4, Keyword = 5, DialoguePerson = 6 };
Bounds selectorBounds(const CaseFile& c, Selector selector, int place);

// The count boxes: txtLaw(0), txtPersons(0), txtPlaces(7), txtPlaces(2) of `place`, txtKeyword(0).
QString countText(const CaseFile& c, Box array, int index, int place);

// A list grown to hold item `newMax` (places and keywords count from 0, the others from 1). False, with the
// case unchanged, when the list would pass what a count byte can hold.
bool growList(CaseFile& c, Selector list, int newMax, int place = 0);
int listLimit(Selector list); // highest item number a list can have
QString listLimitMessage(Selector list);

// The editor's New: the empty case.
void resetCase(CaseFile& c);

} // namespace qv::editor
