#include "editorprompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>

namespace qv::editor {

EditorPrompts::~EditorPrompts() = default;

namespace {

QString runFileDialog(QWidget* parent, QFileDialog& dialog, QFileDialog::AcceptMode mode)
{
    Q_UNUSED(parent)
    dialog.setAcceptMode(mode);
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

std::optional<QString> DialogPrompts::inputText(QWidget* parent, const QString& title, const QString& prompt)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

EditorPrompts::Answer DialogPrompts::askSaveChanges(QWidget* parent, const QString& question)
{
    const auto b = QMessageBox::question(parent, QStringLiteral("Casewright"), question,
                                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (b == QMessageBox::Save)
        return Answer::Yes;
    if (b == QMessageBox::Discard)
        return Answer::No;
    return Answer::Cancel;
}

void DialogPrompts::message(QWidget* parent, const QString& title, const QString& text, Tone tone)
{
    if (tone == Tone::Warning)
        QMessageBox::warning(parent, title, text);
    else
        QMessageBox::information(parent, title, text);
}

bool DialogPrompts::startProgram(const QString& program)
{
    return QProcess::startDetached(program, {});
}

} // namespace qv::editor
