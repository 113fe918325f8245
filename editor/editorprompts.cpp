/*
 * Shows the real Qt dialogs behind the EditorPrompts interface. The file prompts reuse the
 * caller's QFileDialog and set open or save mode on each call. The message prompts go through
 * showBox, which forces plain text. Every cancel becomes an empty result: an empty path, nullopt
 * or Answer::Cancel.
 */
#include "editorprompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>

namespace qv::editor {

EditorPrompts::~EditorPrompts() = default;

// The default answers as if the user cancelled, so prompt objects that do not override it never
// show a colour dialog.
std::optional<QColor> EditorPrompts::pickColor(QWidget*, const QString&, const QColor&)
{
    return std::nullopt;
}

std::optional<QColor> DialogPrompts::pickColor(QWidget* parent, const QString& title, const QColor& initial)
{
    const QColor c = QColorDialog::getColor(initial, parent, title, QColorDialog::DontUseNativeDialog);
    // getColor returns an invalid colour when the dialog is cancelled.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

namespace {

QString runFileDialog(QWidget* parent, QFileDialog& dialog, QFileDialog::AcceptMode mode)
{
    Q_UNUSED(parent)
    dialog.setAcceptMode(mode);
    // Opening needs a file that already exists; saving accepts a name that is not yet on disk.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString DialogPrompts::openFileName(QWidget* parent, QFileDialog& dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

QString DialogPrompts::saveFileName(QWidget* parent, QFileDialog& dialog)
{
    return runFileDialog(parent, dialog, QFileDialog::AcceptSave);
}

namespace {
// Messages name files and quote case texts: shown as they are, never read as markup.
QMessageBox::StandardButton showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Without this, Qt may guess rich text and render a file name or case text that contains tags
    // as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(byDefault);
    return QMessageBox::StandardButton(box.exec());
}
} // namespace

std::optional<QString> DialogPrompts::inputText(QWidget* parent, const QString& title, const QString& prompt)
{
    bool ok = false;
    // ok is false on cancel; an accepted empty entry comes back as an empty string, not as
    // nullopt.
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

EditorPrompts::Answer DialogPrompts::askSaveChanges(QWidget* parent, const QString& question)
{
    const auto b = showBox(parent, QMessageBox::Question, QStringLiteral("Casewright"), question,
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (b == QMessageBox::Save)
        return Answer::Yes;
    if (b == QMessageBox::Discard)
        return Answer::No;
    // Cancel, or closing the box any other way, maps to Answer::Cancel.
    return Answer::Cancel;
}

void DialogPrompts::message(QWidget* parent, const QString& title, const QString& text, Tone tone)
{
    showBox(parent, tone == Tone::Warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok,
            QMessageBox::Ok);
}

bool DialogPrompts::startProgram(const QString& program)
{
    // Starts the program with no arguments and returns false when it cannot be started.
    return QProcess::startDetached(program, {});
}

} // namespace qv::editor
