#pragma once
// frmEditor: the case editor's window. Holds one case, shows its fields in text boxes on four tab pages and
// walks its lists with six SlideText selectors; every edit goes straight into the case.
// Each page and panel is built in its own file: casetab, trialtab, personstab, keywordstab, helppanel,
// checkpanel and workbenchmenu; this class's own file holds the boxes, the selectors and the files.
#include "casebinding.h"
#include "casefile.h"
#include "editorprompts.h"
#include "solvability.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <memory>

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QThread;
class QToolButton;

namespace qv::editor {

class HotspotSketch;
class HotspotPicture;
struct HotspotCorners;
class ClueMapWindow;
class BalanceWindow;
class CasePlayer;
class CaseMedia;

// A control array: elements by index, as the window's boxes are numbered.
using BoxArray = QMap<int, QWidget*>;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // `prompts` answers the window's questions; null uses the real dialogs.
    explicit EditorWindow(EditorPrompts* prompts = nullptr, QWidget* parent = nullptr);
    ~EditorWindow() override;

    const CaseFile& caseFile() const { return m_case; }
    QString fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }
    bool helpShown() const { return m_helpShown; }
    Selection selection() const;
    QFileDialog* fileDialog() const { return CommonDialog1; }

    // Where help1.dat to help4.dat are read from; the program folder unless set.
    void setHelpFolder(const QString& folder);
    // The system-information programs tried in order by the About box.
    void setSystemInfoPrograms(const QStringList& programs) { m_sysInfoPrograms = programs; }

    // Loads a case; on failure says why and changes nothing.
    bool loadCase(const QString& path);
    // The command line at start: the path of a case to open, or empty.
    void openFromCommandLine(const QString& commandLine);

    // Widths of the window without and with the help panel.
    static int narrowWidth();
    static int wideWidth();

    QWidget* box(Box array, int index) const;
    QWidget* selector(Selector s) const;

public slots:
    void mnuNew_Click();
    void mnuOpen_Click();
    bool mnuSave_Click();
    bool mnuSaveAs_Click();
    void mnuExit_Click();
    void mnuHowto_Click();
    void mnuAbout_Click();
    void mnuCheck_Click();
    // The author's workbench (workbenchmenu.cpp): play the case being edited, its balance, its clue map.
    void mnuPlay_Click();
    void mnuClueMap_Click();
    void mnuBalance_Click();
    void Command5_Click();
    // The colour chosen in a colour dialog, written into the colour box as the case keeps it.
    void cmdPickColor_Click();
    void SSTab1_Click(int tab);
    // Brings the tab and items of a problem into view.
    void showProblem(const qv::CaseProblem& problem);

signals:
    // An edit changed the case; the open Check case panel runs again a moment after the last one.
    void caseEdited();
    void problemsChecked();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void SlideText1_NewMax(int m);
    void SlideText2_NewMax(int m);
    void SlideText3_NewMax(int m);
    void SlideText4_NewMax(int m);
    void SlideText5_NewMax(int m);
    void SlideText1_Change(int n);
    void SlideText2_Change(int n);
    void SlideText3_Change(int n);
    void SlideText4_Change(int n);
    void SlideText5_Change(int n);
    void SlideText6_Change(int n);

private:
    void buildMenus();
    void buildWorkbenchMenu();
    void buildPages();
    QWidget* buildCasePage();
    QWidget* buildTrialPage();
    QWidget* buildPersonsPage();
    QWidget* buildKeywordsPage();
    void buildHelpPanel();
    // Around the documented boxes: a label for each, the person's name and portrait apart, the discovery
    // pickers, the place's picture with its hotspots.
    QLabel* labelFor(QWidget* box, const QString& text = QString());
    QWidget* scrolled(QWidget* page);
    QWidget* withPicker(int keywordBox);
    void showDiscoveryPicker(int keywordBox);
    void splitPersonName();
    void joinPersonName();
    void updatePlacePicture();
    void moveHotspot(const HotspotCorners& corners);
    void updateDialoguePerson();
    // Empties what an unselected item's boxes still show from the case before (New and Open).
    void clearUnselected();
    // Where Save As starts: the user's cases folder, under a name that is free there.
    QString proposedSavePath() const;
    QWidget* makeSelector(const char* name, const char* tooltip, bool grows);
    QWidget* makeBox(Box array, int index);

    void boxEdited(Box array, int index);
    void fillBox(Box array, int index, const QString& text);
    void markRejected(QWidget* box, bool rejected);
    void redraw();
    void applyCounts();
    void setBounds(Selector s, Bounds b);
    int num(Selector s) const;
    void setNum(Selector s, int n);
    bool refuseGrowth(Selector s, int m);
    // False when the user chose to keep the unsaved changes (or saving them failed).
    bool maybeKeepChanges();
    bool writeCase(const QString& path);
    void setWindowWidth(int width);
    QString helpFileText(int tab) const;
    QString mediaFolder() const;
    // Runs the check now, or (after an edit) on a worker with a copy of the case, showing only the newest.
    void refreshProblems();
    void recheckProblems();
    void showProblems(const QList<CheckFinding>& found);

    EditorPrompts* m_prompts;
    std::unique_ptr<EditorPrompts> m_ownPrompts;
    CaseFile m_case;
    QString m_fileName;
    QString m_loadedPath; // the file the case came from, also when opened from the command line
    bool m_modified = false;
    bool m_helpShown = false;
    bool m_filling = false;
    bool m_splitting = false; // the name and portrait boxes are being filled from the stored name
    bool m_joining = false;   // the stored name is being written from them
    QString m_placePictureKey; // the folder and name the place's picture was looked up for
    QString m_helpFolder;
    QStringList m_sysInfoPrograms;

public:
    // The documented controls, each named by its objectName as well.
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;
    BoxArray txtPlanet, txtCase, txtTrial, txtLaw, txtPersons, txtPlaces, txtKeyword;
    QWidget* SlideText1 = nullptr;
    QWidget* SlideText2 = nullptr;
    QWidget* SlideText3 = nullptr;
    QWidget* SlideText4 = nullptr;
    QWidget* SlideText5 = nullptr;
    QWidget* SlideText6 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* cmdPickColor = nullptr;
    QLineEdit* txtPersonName = nullptr;    // the name shown in the game
    QLineEdit* txtPortrait = nullptr;      // the three-character portrait code
    QLabel* lblDialoguePerson = nullptr;   // the name of the person whose dialogue is shown
    QLabel* lblPersonPlace = nullptr;      // the name of the place where the person is found
    QLabel* lblMonologueKeyword = nullptr; // the keyword the hotspot opens, by name
    HotspotPicture* picPlace = nullptr;    // the place's picture with its hotspots
    QMap<int, QToolButton*> cmdPickList;   // by the txtKeyword index of the discovery list it fills
    QWidget* frmPickList = nullptr;        // the open discovery picker
    HotspotSketch* picHotspot = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuCheck = nullptr;
    QAction* mnuSep1 = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHowto = nullptr;
    QAction* mnuAbout = nullptr;
    QWidget* picHelp = nullptr; // the help area right of the tabs
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblHelp = nullptr;
    QFileDialog* CommonDialog1 = nullptr;
    QWidget* frmProblems = nullptr;
    QListWidget* lstProblems = nullptr;
    QLabel* lblProblems = nullptr;
    QMenu* mnuCase = nullptr;
    QAction* mnuPlay = nullptr;
    QAction* mnuPlayDefense = nullptr;
    QAction* mnuPlayProsecution = nullptr;
    QAction* mnuClueMap = nullptr;
    ClueMapWindow* frmClueMap = nullptr;
    QAction* mnuBalance = nullptr;
    BalanceWindow* frmBalance = nullptr;
    BalanceWindow& balanceWindow(); // made on first use, hidden
    // Starts the game for Play this case; tests replace its launcher.
    CasePlayer& casePlayer() { return *m_player; }
    // Where the previews beside the boxes find the case's pictures and voices.
    CaseMedia* caseMedia() const { return m_media; }

private:
    QScrollArea* m_helpScroll = nullptr;
    QList<CheckFinding> m_problems;
    std::unique_ptr<CasePlayer> m_player;
    CaseMedia* m_media = nullptr;
    int m_checkRun = 0;
    QPointer<QThread> m_checkThread;
};

// The program's picture, drawn rather than shipped.
QPixmap editorPicture(int size);

} // namespace qv::editor
