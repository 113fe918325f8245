#pragma once
// What the editor's tests share: prompts that ask nothing and keep the messages, and the bytes of a file or
// of a case as saved, to show that something was left untouched.
#include "casefile.h"
#include "editorprompts.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace qv::editor {

class QuietPrompts : public EditorPrompts {
public:
    QStringList messages;
    QString openFileName(QWidget*, QFileDialog&) override { return QString(); }
    QString saveFileName(QWidget*, QFileDialog&) override { return QString(); }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    Answer askSaveChanges(QWidget*, const QString&) override { return Answer::No; }
    void message(QWidget*, const QString&, const QString& text, Tone) override { messages << text; }
    bool startProgram(const QString&) override { return true; }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The case as saved to `scratch`; empty when it cannot be saved.
inline QByteArray bytesOf(const CaseFile& c, const QString& scratch)
{
    return saveCaseFile(scratch, c) ? fileBytes(scratch) : QByteArray();
}

} // namespace qv::editor
