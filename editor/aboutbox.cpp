/*
 * Builds a fixed-size modal dialog from absolutely positioned labels, a two-line etched separator
 * and two buttons, then centres it on the primary screen. OK accepts the dialog. The
 * system-information button walks the program list given at construction and asks the prompts
 * object to start the first one found on the search path. When none starts, it shows an
 * informational message instead. The prompts pointer is used on every press, so it must stay valid
 * while the dialog exists.
 */
#include "aboutbox.h"

#include "editorprompts.h"
#include "editorwindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace qv::editor {

QStringList defaultSystemInfoPrograms()
{
    return {QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"), QStringLiteral("gnome-system-monitor")};
}

// The program list is copied here; with an empty list every press of the button ends in the
// message.
AboutBox::AboutBox(EditorPrompts* prompts, const QStringList& sysInfoPrograms, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts),
      m_programs(sysInfoPrograms)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Casewright for Quorvane"));
    setModal(true);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(editorPicture(48));
    picIcon->setGeometry(16, 16, 48, 48);

    lblTitle = new QLabel(QStringLiteral("Casewright"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 2.0);
    big.setBold(true);
    lblTitle->setFont(big);
    lblTitle->setGeometry(84, 14, 300, 40);

    lblVersion = new QLabel(QStringLiteral("by Varnok"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(86, 54, 300, 20);

    // The release, beside the title, as the project builds it.
    lblVersionNumber = new QLabel(QStringLiteral("Version %1").arg(QLatin1String(QUORVANE_VERSION)), this);
    lblVersionNumber->setObjectName(QStringLiteral("lblVersionNumber"));
    // The version label sits 10 px right of the title, and the pair fills 300 px from x 84; a
    // title hint of 180 puts it at x 274 with width 110.
    const int titleWidth = lblTitle->sizeHint().width();
    lblVersionNumber->setGeometry(84 + titleWidth + 10, 30, 300 - titleWidth - 10, 20);

    lblDescription = new QLabel(QStringLiteral("The case editor of Quorvane.\n"
                                               "Game and case design: the Varnok design team\n"
                                               "Programming: the Varnok programming team"),
                                this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setGeometry(86, 84, 300, 64);

    Line1[0] = new QFrame(this);
    Line1[1] = new QFrame(this);
    // An etched separator: a grey line over a white one, a pixel apart.
    const QColor colours[2] = {Qt::white, QColor(128, 128, 128)};
    for (int i = 0; i < 2; ++i) {
        Line1[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        // The 1-pixel frames paint their palette's Window colour only with auto-fill on; without
        // it the separator would not show.
        Line1[i]->setAutoFillBackground(true);
        QPalette pal = Line1[i]->palette();
        pal.setColor(QPalette::Window, colours[i]);
        Line1[i]->setPalette(pal);
    }
    // Index 0, the white line, lies one pixel below index 1, the grey one.
    Line1[0]->setGeometry(12, 163, 380, 1);
    Line1[1]->setGeometry(12, 162, 380, 1);

    lblDisclaimer = new QLabel(QStringLiteral("Varnok welcomes new cases, questions and reports of problems:\n"
                                              "write to the Varnok studio, Quorvane team."),
                               this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lblDisclaimer->setFont(small);
    lblDisclaimer->setGeometry(16, 174, 250, 60);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter in the dialog presses OK and accepts it.
    cmdOK->setDefault(true);
    cmdOK->setGeometry(284, 176, 108, 28);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // With auto-default off, focusing this button does not make it the default, so Enter still
    // means OK.
    cmdSysInfo->setAutoDefault(false);
    cmdSysInfo->setGeometry(284, 210, 108, 28);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::cmdSysInfo_Click);

    // The size is fixed before centring, because the centring uses rect() and needs the final 404
    // by 250.
    setFixedSize(404, 250);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AboutBox::cmdSysInfo_Click()
{
    // The programs are tried in list order. A name not on the search path, or one whose start
    // fails, moves on to the next. If "hardinfo" is absent and "kinfocenter" starts, the loop
    // returns there.
    for (const QString& name : m_programs) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty() && m_prompts->startProgram(path))
            return;
    }
    // Reached when the list is empty, when no program is found, or when every start failed.
    m_prompts->message(this, QStringLiteral("Casewright"), QStringLiteral("System Information Is Unavailable At This Time"),
                       EditorPrompts::Tone::Information);
}

} // namespace qv::editor
