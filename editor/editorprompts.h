#pragma once
// Every question the editor asks goes through here, so tests can answer without modal dialogs.
#include <QColor>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace qv::editor {

class EditorPrompts {
public:
    enum class Answer { Yes, No, Cancel };
    enum class Tone { Information, Warning };

    virtual ~EditorPrompts();
    // The chosen path, or empty when cancelled.
    virtual QString openFileName(QWidget* parent, QFileDialog& dialog) = 0;
    virtual QString saveFileName(QWidget* parent, QFileDialog& dialog) = 0;
    // An input box; nothing when cancelled.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& prompt) = 0;
    // Yes saves first, No throws the changes away, Cancel keeps everything as it is.
    virtual Answer askSaveChanges(QWidget* parent, const QString& question) = 0;
    virtual void message(QWidget* parent, const QString& title, const QString& text, Tone tone) = 0;
    // Starts a program without waiting for it.
    virtual bool startProgram(const QString& program) = 0;
    // A colour dialog; nothing when cancelled. Asks nothing unless overridden.
    virtual std::optional<QColor> pickColor(QWidget* parent, const QString& title, const QColor& initial);
};

// The real dialogs.
class DialogPrompts : public EditorPrompts {
public:
    QString openFileName(QWidget* parent, QFileDialog& dialog) override;
    QString saveFileName(QWidget* parent, QFileDialog& dialog) override;
    std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& prompt) override;
    Answer askSaveChanges(QWidget* parent, const QString& question) override;
    void message(QWidget* parent, const QString& title, const QString& text, Tone tone) override;
    bool startProgram(const QString& program) override;
    std::optional<QColor> pickColor(QWidget* parent, const QString& title, const QColor& initial) override;
};

} // namespace qv::editor
