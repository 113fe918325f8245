// The "Case information" page: the planet and the case introduction, with the colour button.
#include "editorparts.h"
#include "editorwindow.h"
#include "textboxes.h"
#include "colourswatch.h"
#include "picturepreview.h"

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
    auto* v = new QVBoxLayout(page);

    Frame1 = new QGroupBox(QStringLiteral("Planet description"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(makeBox(Box::Planet, 0));
    f1->addWidget(withPicturePreview(makeBox(Box::Planet, 1), m_media, QStringLiteral("picPlanetPreview")));
    f1->addWidget(makeBox(Box::Planet, 2), 1);
    auto* races = new QHBoxLayout;
    for (int i = 3; i <= 5; ++i) {
        races->addWidget(caption(QStringLiteral("DBZ").mid(i - 3, 1), Frame1));
        races->addWidget(makeBox(Box::Planet, i));
        races->addSpacing(8);
    }
    races->addStretch();
    f1->addLayout(races);
    v->addWidget(Frame1, 2);

    Frame2 = new QGroupBox(QStringLiteral("Case introduction"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addWidget(makeBox(Box::Case, 0));
    f2->addWidget(withPicturePreview(makeBox(Box::Case, 1), m_media, QStringLiteral("picCasePreview")));
    for (int i = 2; i <= 4; ++i)
        f2->addWidget(makeBox(Box::Case, i), 1);
    auto* row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral("Song"), Frame2));
    row->addWidget(makeBox(Box::Case, 5));
    row->addSpacing(8);
    row->addWidget(caption(QStringLiteral("Color"), Frame2));
    QWidget* colour = makeBox(Box::Case, 6);
    colour->setFixedWidth(kNumberWidth * 2);
    row->addWidget(colour);
    row->addWidget(swatchFor(colour));
    Command5 = new QPushButton(QStringLiteral("RGB"), Frame2);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Make the colour from red, green and blue"));
    connect(Command5, &QPushButton::clicked, this, &EditorWindow::Command5_Click);
    row->addWidget(Command5);
    row->addStretch();
    f2->addLayout(row);
    v->addWidget(Frame2, 3);
    return page;
}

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
    setBoxText(box(Box::Case, 6), QString::number(rgbColor(parts[0], parts[1], parts[2])));
}

} // namespace qv::editor
