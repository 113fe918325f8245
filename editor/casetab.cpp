// The "Case information" page: the planet and the case introduction, with the colour button.
#include "editorparts.h"
#include "editorwindow.h"
#include "textboxes.h"
#include "colourswatch.h"
#include "media.h"
#include "picturepreview.h"

#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace qv::editor {

QWidget* EditorWindow::buildCasePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pageCase"));
    auto* v = new QVBoxLayout(page);

    Frame1 = new QGroupBox(QStringLiteral("Planet description"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QFormLayout(Frame1);
    // Boxes 0..2 go one per form row; box 1 gets a picture preview beside it, the others stand
    // alone.
    for (int i = 0; i <= 2; ++i) {
        QWidget* b = makeBox(Box::Planet, i);
        b->setParent(Frame1);
        QLabel* label = labelFor(b);
        f1->addRow(label, i == 1 ? withPicturePreview(b, m_media, QStringLiteral("picPlanetPreview")) : b);
    }
    // A description is a few sentences: room for four lines of them.
    box(Box::Planet, 2)->setMinimumHeight(box(Box::Planet, 2)->fontMetrics().lineSpacing() * 4 + 10);
    // The peoples keep their one-letter labels; the row says what the letters count.
    auto* races = new QHBoxLayout;
    for (int i = 3; i <= 5; ++i) {
        QWidget* b = makeBox(Box::Planet, i);
        b->setParent(Frame1);
        // Each of boxes 3..5 gets a one-letter label cut from "DBZ": box 3 gets "D", box 4 "B" and
        // box 5 "Z".
        races->addWidget(labelFor(b, QStringLiteral("DBZ").mid(i - 3, 1)));
        races->addWidget(b);
        races->addSpacing(8);
    }
    races->addStretch();
    f1->addRow(caption(QStringLiteral("Peoples (%)"), Frame1, "lblPeoples"), races);
    // Stretch 1 here against 3 for the introduction frame, which takes three times the spare
    // height.
    v->addWidget(Frame1, 1);

    Frame2 = new QGroupBox(QStringLiteral("Case introduction"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QFormLayout(Frame2);
    for (int i = 0; i <= 4; ++i) {
        QWidget* b = makeBox(Box::Case, i);
        b->setParent(Frame2);
        QLabel* label = labelFor(b);
        f2->addRow(label, i == 1 ? withPicturePreview(b, m_media, QStringLiteral("picCasePreview")) : b);
    }
    QWidget* song = makeBox(Box::Case, 5);
    song->setParent(Frame2);
    f2->addRow(labelFor(song), song);
    auto* row = new QHBoxLayout;
    QWidget* colour = makeBox(Box::Case, 6);
    colour->setParent(Frame2);
    // Twice the number width: the colour box holds a 32-bit value rather than a byte.
    colour->setFixedWidth(kNumberWidth * 2);
    row->addWidget(colour);
    row->addWidget(swatchFor(colour));
    Command5 = new QPushButton(QStringLiteral("RGB"), Frame2);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Make the colour from red, green and blue"));
    connect(Command5, &QPushButton::clicked, this, &EditorWindow::Command5_Click);
    row->addWidget(Command5);
    cmdPickColor = new QPushButton(QStringLiteral("Pick..."), Frame2);
    cmdPickColor->setObjectName(QStringLiteral("cmdPickColor"));
    cmdPickColor->setToolTip(QStringLiteral("Choose the colour of the introduction text"));
    connect(cmdPickColor, &QPushButton::clicked, this, &EditorWindow::cmdPickColor_Click);
    row->addWidget(cmdPickColor);
    row->addStretch();
    f2->addRow(labelFor(colour), row);
    v->addWidget(Frame2, 3);
    alignFormLabels(page);
    return page;
}

// Asks for red, green and blue in turn. Cancelling any prompt, or an answer that is not a whole
// number, leaves the colour box as it was, even if earlier answers were given.
void EditorWindow::Command5_Click()
{
    qint64 parts[3] = {0, 0, 0};
    const QString prompts[3] = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 0; i < 3; ++i) {
        const std::optional<QString> answer = m_prompts->inputText(this, editorTitle(), prompts[i]);
        if (!answer)
            return;
        // Any whole number is taken; the colour holds each part to 0..255.
        if (!parseWholeNumber(*answer, std::numeric_limits<qint64>::min() / 2, std::numeric_limits<qint64>::max() / 2, &parts[i])) {
            m_prompts->message(this, editorTitle(), QStringLiteral("\"%1\" is not a whole number; the colour is unchanged.").arg(*answer),
                               EditorPrompts::Tone::Warning);
            return;
        }
    }
    // rgbColor clamps each part, so an answer of 300 for red is stored as 255 and -5 as 0.
    setBoxText(box(Box::Case, 6), QString::number(rgbColor(parts[0], parts[1], parts[2])));
}

void EditorWindow::cmdPickColor_Click()
{
    // The case keeps red + 256 x green + 65536 x blue.
    qint64 value = 0;
    // When the box does not parse, value stays 0 and the dialog starts from caseTextColor(0).
    parseWholeNumber(boxText(box(Box::Case, 6)), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &value);
    const QColor initial = caseTextColor(qint32(value));
    const std::optional<QColor> chosen = m_prompts->pickColor(this, QStringLiteral("Color of the introduction text"), initial);
    // Cancel or an invalid colour leaves the box untouched.
    if (!chosen || !chosen->isValid())
        return;
    // The chosen colour goes back into the box as packed text: red 255, green 0, blue 255 gives
    // 16711935.
    setBoxText(box(Box::Case, 6), QString::number(rgbColor(chosen->red(), chosen->green(), chosen->blue())));
}

} // namespace qv::editor
