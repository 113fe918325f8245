// The "Keywords" page: a keyword and what each person says about it to either side.
#include "editorparts.h"
#include "editorwindow.h"
#include "commalist.h"
#include "textboxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qv::editor {

// Builds the Keywords page: a top grid holding the keyword selector with its count box, the name
// and kind boxes, and the person selector with that person's name, then two equal columns of the
// keyword's boxes for the defense and the prosecution. Every box comes from makeBox with
// Box::Keyword and an index, and the selectors are connected only once the whole page is built.
QWidget* EditorWindow::buildKeywordsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageKeywords"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(2, 2, 2, 2);
    Frame7 = new QGroupBox(QStringLiteral("Keywords"), page);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto* f7 = new QVBoxLayout(Frame7);
    f7->setContentsMargins(6, 4, 6, 4);
    f7->setSpacing(3);
    v->addWidget(Frame7);

    auto* top = new QGridLayout;
    top->setVerticalSpacing(2);
    SlideText5 = makeSelector("SlideText5", "Current keyword", true);
    top->addWidget(caption(QStringLiteral("Keyword"), Frame7, "lblKeyword"), 0, 0);
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(SlideText5);
    selectRow->addSpacing(12);
    // Box 0 sits beside the selector, and SlideText5_NewMax writes the new count into it.
    QWidget* count = makeBox(Box::Keyword, 0);
    selectRow->addWidget(labelFor(count));
    selectRow->addWidget(count);
    selectRow->addStretch();
    top->addLayout(selectRow, 0, 1, 1, 4);
    QWidget* name = makeBox(Box::Keyword, 30);
    // The static_cast relies on makeBox making a QLineEdit for index 30; centring only works on a
    // line edit.
    static_cast<QLineEdit*>(name)->setAlignment(Qt::AlignCenter);
    top->addWidget(labelFor(name, QStringLiteral("Name")), 1, 0);
    top->addWidget(name, 1, 1);
    QWidget* kind = makeBox(Box::Keyword, 1);
    top->addWidget(labelFor(kind), 1, 2);
    top->addWidget(kind, 1, 3);
    auto* kinds = caption(QStringLiteral("1 dialog, 2 net, 3 object, 4 police"), Frame7, "lblKinds");
    // The caption repeats the kind box's tooltip, so hovering over either one explains the
    // numbers.
    kinds->setToolTip(box(Box::Keyword, 1)->toolTip());
    top->addWidget(kinds, 1, 4);
    auto* personRow = new QHBoxLayout;
    personRow->addStretch();
    personRow->addWidget(caption(QStringLiteral("dialog with person number:"), Frame7, "lblPersonNumber"));
    SlideText6 = makeSelector("SlideText6", "Person index", false);
    personRow->addWidget(SlideText6);
    personRow->addSpacing(6);
    // Left empty here; updateDialoguePerson writes the selected person's name into it, and
    // PlainText keeps a name from being read as rich text.
    lblDialoguePerson = caption(QString(), Frame7, "lblDialoguePerson");
    lblDialoguePerson->setMinimumWidth(120);
    lblDialoguePerson->setTextFormat(Qt::PlainText);
    personRow->addWidget(lblDialoguePerson);
    personRow->addStretch();
    top->addLayout(personRow, 2, 0, 1, 5);
    top->setColumnStretch(1, 1);
    f7->addLayout(top);

    auto* columns = new QHBoxLayout;
    for (int side = 1; side <= 2; ++side) {
        // Each side's boxes form a run of 14 indices: defense 2 to 15, prosecution 16 to 29.
        // Within a run, offsets 0 to 5 are the six dialogue lines, 6 to 9 the four discovery
        // lists, 10 the log and 11 to 13 the three jury effects.
        const int base = side == 1 ? 2 : 16;
        auto* col = new QGridLayout;
        col->setVerticalSpacing(2);
        col->setHorizontalSpacing(4);
        int row = 0;
        auto* head = caption(side == 1 ? QStringLiteral("defense text") : QStringLiteral("prosecution text"), Frame7);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        head->setAlignment(Qt::AlignCenter);
        col->addWidget(head, row++, 0, 1, 2);
        // Short labels in the columns: the odd lines are the lawyer's.
        static const char* const lines[] = {"1 (you)", "2", "3 (you)", "4", "5 (you)", "6"};
        for (int i = 0; i < 6; ++i) {
            QWidget* b = makeBox(Box::Keyword, base + i);
            col->addWidget(labelFor(b, QLatin1String(lines[i])), row, 0, Qt::AlignTop);
            col->addWidget(b, row, 1);
            // The dialogue lines and the log stretch, so extra height goes to them rather than to
            // the one-line lists.
            col->setRowStretch(row++, 1);
        }
        col->addWidget(caption(QStringLiteral("new things:   5,6,34,2"), Frame7), row++, 0, 1, 2);
        static const char* const lists[] = {"Keywords", "Places", "Persons", "Net keywords"};
        for (int i = 0; i < 4; ++i) {
            QWidget* b = makeBox(Box::Keyword, base + 6 + i);
            col->addWidget(labelFor(b, QLatin1String(lists[i])), row, 0);
            // Each list box is placed inside a row that also holds a picker button, and withPicker
            // records the button under the box's index.
            col->addWidget(withPicker(base + 6 + i), row++, 1);
        }
        QWidget* log = makeBox(Box::Keyword, base + 10);
        col->addWidget(labelFor(log), row, 0, Qt::AlignTop);
        col->addWidget(log, row, 1);
        col->setRowStretch(row++, 1);
        col->addWidget(caption(QStringLiteral("+ more guilty   - more innocent"), Frame7), row++, 0, 1, 2);
        auto* effects = new QGridLayout;
        effects->setVerticalSpacing(0);
        for (int i = 11; i <= 13; ++i) {
            auto* effect = static_cast<QLineEdit*>(makeBox(Box::Keyword, base + i));
            effect->setFixedWidth(kNumberWidth + 20);
            effects->addWidget(labelFor(effect), 0, i - 11);
            effects->addWidget(effect, 1, i - 11);
        }
        effects->setColumnStretch(3, 1);
        col->addLayout(effects, row++, 0, 1, 2);
        col->setColumnStretch(1, 1);
        columns->addLayout(col, 1);
        // The separator line goes only between the two columns, after the defense side.
        if (side == 1) {
            auto* line = new QFrame(Frame7);
            line->setObjectName(QStringLiteral("Line2"));
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            columns->addWidget(line);
        }
    }
    f7->addLayout(columns, 1);

    // SIGNAL/SLOT connections are matched by name at run time, so a misspelt name fails only with
    // a warning when connecting, not at compile time.
    connect(SlideText5, SIGNAL(NewMax(int)), this, SLOT(SlideText5_NewMax(int)));
    connect(SlideText5, SIGNAL(Change(int)), this, SLOT(SlideText5_Change(int)));
    connect(SlideText6, SIGNAL(Change(int)), this, SLOT(SlideText6_Change(int)));
    return page;
}

// A discovery list's box with a button that picks its items by name.
QWidget* EditorWindow::withPicker(int keywordBox)
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // The box must already exist, as it does when buildKeywordsPage calls this; adding it to the
    // row's layout moves it into the row.
    QWidget* b = box(Box::Keyword, keywordBox);
    h->addWidget(b, 1);
    auto* pick = new QToolButton(row);
    pick->setObjectName(QStringLiteral("cmdPickList(%1)").arg(keywordBox));
    pick->setText(QStringLiteral("..."));
    pick->setToolTip(QStringLiteral("Pick from the list by name"));
    connect(pick, &QToolButton::clicked, this, [this, keywordBox] { showDiscoveryPicker(keywordBox); });
    h->addWidget(pick);
    cmdPickList.insert(keywordBox, pick);
    return row;
}

void EditorWindow::showDiscoveryPicker(int keywordBox)
{
    // Only one picker is open at a time. Closing deletes it because of WA_DeleteOnClose, and the
    // destroyed handler then clears frmPickList.
    if (frmPickList)
        frmPickList->close();
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("frmPickList"));
    popup->setFrameShape(QFrame::StyledPanel);
    frmPickList = popup;
    // The pointer is cleared only if it still names this popup, so a newer popup opened in the
    // meantime is not forgotten.
    connect(popup, &QObject::destroyed, this, [this, popup] {
        if (frmPickList == popup)
            frmPickList = nullptr;
    });
    auto* v = new QVBoxLayout(popup);
    v->setContentsMargins(2, 2, 2, 2);
    auto* list = new QListWidget(popup);
    list->setObjectName(QStringLiteral("lstPickList"));
    v->addWidget(list);

    // Both sides' list indices give the same field: defense box 8 gives (8 - 2) % 14 = 6, and
    // prosecution box 22 gives 20 % 14 = 6. Field 7 lists places, 8 lists persons, and any other
    // field lists keywords.
    const int field = (keywordBox - 2) % 14; // 6 keywords, 7 places, 8 persons, 9 net keywords
    QWidget* target = box(Box::Keyword, keywordBox);
    const QString text = boxText(target);
    QSet<int> listed;
    // Collects the numbers already in the box; entries for which commaItemValue returns a negative
    // value are skipped.
    if (!text.isEmpty())
        for (const QString& item : text.split(QLatin1Char(',')))
            if (const int n = commaItemValue(item); n >= 0)
                listed.insert(n);
    // Each number that is added is taken out of listed, so whatever remains afterwards is a number
    // the case has no entry for.
    auto add = [&](int n, const QString& name) {
        auto* item = new QListWidgetItem(QStringLiteral("%1  %2").arg(n).arg(name), list);
        item->setData(Qt::UserRole, n);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(listed.contains(n) ? Qt::Checked : Qt::Unchecked);
        listed.remove(n);
    };
    if (field == 7) {
        // Places run from 0 to placeLast, persons from 1 to personCount and keywords from 0 to
        // keywordLast; a number with no entry is listed with an empty name.
        for (int q = 0; q <= m_case.placeLast; ++q)
            add(q, m_case.places.has(q) ? m_case.places(q).name : QString());
    } else if (field == 8) {
        for (int p = 1; p <= m_case.personCount; ++p)
            add(p, m_case.persons.has(p) ? splitPersonEntry(m_case.persons(p).name).name.toString() : QString());
    } else {
        for (int k = 0; k <= m_case.keywordLast; ++k)
            add(k, m_case.keywords.has(k) ? KeywordDisplayName(m_case.keywords(k).name) : QString());
    }
    // Numbers of items the case does not have stay listed, so they can be taken out.
    QList<int> missing(listed.begin(), listed.end());
    std::sort(missing.begin(), missing.end());
    for (int n : missing)
        add(n, QStringLiteral("(not in the case)"));

    // Connected only after the items are filled in, so setting their first tick marks writes
    // nothing back. The box is read again on each change, so text typed while the popup is open is
    // kept. Unticking removes every entry with that value, duplicates included, and ticking a
    // number already present changes nothing.
    connect(list, &QListWidget::itemChanged, this, [this, target](QListWidgetItem* item) {
        // The list keeps its order and whatever else it holds; a ticked item is added at the end.
        const int n = item->data(Qt::UserRole).toInt();
        QStringList items = boxText(target).isEmpty() ? QStringList() : boxText(target).split(QLatin1Char(','));
        const bool present = std::any_of(items.begin(), items.end(), [n](const QString& i) { return commaItemValue(i) == n; });
        if (item->checkState() == Qt::Checked && !present)
            items.append(QString::number(n));
        else if (item->checkState() == Qt::Unchecked)
            items.erase(std::remove_if(items.begin(), items.end(), [n](const QString& i) { return commaItemValue(i) == n; }),
                        items.end());
        setBoxText(target, items.join(QLatin1Char(',')));
    });
    // The popup opens just below the button, with its right edge lined up with the button's right
    // edge.
    const QPoint at = cmdPickList.value(keywordBox)->mapToGlobal(QPoint(0, cmdPickList.value(keywordBox)->height()));
    // The width is fixed at 260. The height fits every row up to 320 pixels; past that the list
    // scrolls.
    popup->resize(260, std::min(320, 12 + 2 * list->frameWidth() + list->sizeHintForRow(0) * list->count()));
    popup->move(at - QPoint(popup->width() - cmdPickList.value(keywordBox)->width(), 0));
    popup->show();
}

void EditorWindow::updateDialoguePerson()
{
    // Does nothing until buildKeywordsPage has made the label.
    if (!lblDialoguePerson)
        return;
    const int n = selection().dialoguePerson;
    lblDialoguePerson->setText(m_case.persons.has(n) ? splitPersonEntry(m_case.persons(n).name).name.toString() : QString());
}

void EditorWindow::SlideText5_NewMax(int m)
{
    // When growList returns false, refuseGrowth is called and the case is not marked modified.
    // Otherwise the count box shows m + 1, with m taken as the new last keyword index.
    if (!growList(m_case, Selector::Keyword, m))
        return void(refuseGrowth(Selector::Keyword, m));
    m_modified = true;
    fillBox(Box::Keyword, 0, QString::number(m + 1));
}

// Both selectors only trigger a redraw; the selection they change is read elsewhere.
void EditorWindow::SlideText5_Change(int)
{
    redraw();
}

void EditorWindow::SlideText6_Change(int)
{
    redraw();
}

} // namespace qv::editor
