// The help area right of the tabs: one help file per page, shown by widening the window.
#include "editorparts.h"
#include "editorwindow.h"

#include "cp1250.h"
#include "programfolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv::editor {

// Places the panel from the narrow window's width across the extra width of the wide one, so it is
// seen only while mnuHowto_Click has widened the window.
void EditorWindow::buildHelpPanel()
{
    const int menuHeight = menuBar()->sizeHint().height();
    picHelp = new QWidget(centralWidget());
    picHelp->setObjectName(QStringLiteral("picHelp"));
    // The height leaves room for the menu bar and a small margin.
    picHelp->setGeometry(narrowWidth(), 4, wideWidth() - narrowWidth() - 6, kWindowHeight - menuHeight - 8);
    auto* v = new QVBoxLayout(picHelp);
    v->setContentsMargins(4, 24, 0, 0);
    auto* head = new QHBoxLayout;
    Image1 = new QLabel(picHelp);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(editorPicture(32));
    Image1->setFixedSize(32, 32);
    head->addWidget(Image1, 0, Qt::AlignTop);
    Label2 = new QLabel(QStringLiteral("hold mouse over a field to show the tooltip containing the field name."), picHelp);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    head->addWidget(Label2, 1);
    v->addLayout(head);
    m_helpScroll = new QScrollArea(picHelp);
    m_helpScroll->setObjectName(QStringLiteral("scrHelp"));
    m_helpScroll->setWidgetResizable(true);
    m_helpScroll->setFrameShape(QFrame::StyledPanel);
    // This text is replaced by help file text on setHelpFolder and on every tab change.
    lblHelp = new QLabel(QStringLiteral("Label2"));
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setWordWrap(true);
    lblHelp->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Plain text, so markup characters in a help file are shown as they are.
    lblHelp->setTextFormat(Qt::PlainText);
    lblHelp->setMargin(6);
    lblHelp->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_helpScroll->setWidget(lblHelp);
    v->addWidget(m_helpScroll, 1);
}

void EditorWindow::setHelpFolder(const QString& folder)
{
    m_helpFolder = folder;
    // Reloads the current page's help so a new folder takes effect at once.
    lblHelp->setText(helpFileText(SSTab1->currentIndex()));
}

QString EditorWindow::helpFileText(int tab) const
{
    // An empty folder means the program's own folder. Page index 0 reads help1.dat.
    const QString folder = m_helpFolder.isEmpty() ? programFolder() : m_helpFolder;
    const QString name = QStringLiteral("help%1.dat").arg(tab + 1);
    const QString path = resolveFile(folder, name);
    QFile f(path);
    // A file that cannot be resolved or opened gives a message naming the file and folder.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("The help for this page (%1) is missing from %2.").arg(name, QDir::toNativeSeparators(folder));
    // Help files are read as CP1250 text and passed through toBoxLines for the label.
    return toBoxLines(fromCp1250(f.readAll()));
}

void EditorWindow::SSTab1_Click(int tab)
{
    lblHelp->setText(helpFileText(tab));
}

void EditorWindow::mnuHowto_Click()
{
    // Each click toggles between the narrow and the wide window.
    m_helpShown = !m_helpShown;
    mnuHowto->setChecked(m_helpShown);
    if (!m_helpShown) {
        setWindowWidth(narrowWidth());
        return;
    }
    setWindowWidth(wideWidth());
    // Only the first page's file is read here; the others show their file from the next tab change on.
    switch (SSTab1->currentIndex()) {
    case 0: lblHelp->setText(helpFileText(0)); break;
    case 1: lblHelp->setText(QStringLiteral("HELP ''")); break;
    case 2: lblHelp->setText(QStringLiteral("HELP #")); break;
    case 3: lblHelp->setText(QStringLiteral("HELP $")); break;
    }
}

} // namespace qv::editor
