#pragma once
// A small picture beside a box that names one: the picture as the game will show it, found beside the case
// being edited, or a placeholder naming the file that is missing. It follows the box as the author types.
#include <QLabel>

#include <functional>

class QBoxLayout;
class QLineEdit;

namespace qv::editor {

class CaseMedia;

class PicturePreview : public QLabel {
    Q_OBJECT
public:
    // What a box's text names as a picture; the text itself unless the box holds something else (a judge's
    // number, a person's entry).
    using NameOf = std::function<QString(const QString& boxText)>;

    PicturePreview(CaseMedia* media, QSize size, QWidget* parent = nullptr);

    void setNameOf(NameOf nameOf) { m_nameOf = std::move(nameOf); }
    // Shows what `box` names, now and after every change of its text.
    void follow(QLineEdit* box);
    void setBoxText(const QString& text);

    // The picture name shown, its file ("" when missing) and what the placeholder says.
    QString pictureName() const { return m_name; }
    QString resolvedPath() const { return m_path; }
    bool isMissing() const { return m_path.isEmpty(); }
    QString missingText() const { return m_missingText; }

signals:
    void previewChanged();

private:
    void showPicture();

    CaseMedia* m_media;
    QSize m_size;
    NameOf m_nameOf;
    QString m_boxText;
    QString m_name;
    QString m_path;
    QString m_missingText;
};

// `box` with a preview of `size` at its right, in a row to be placed where the box would be. The preview is
// called `name`.
QWidget* withPicturePreview(QWidget* box, CaseMedia* media, const QString& name, QSize size = QSize(64, 48),
                            PicturePreview::NameOf nameOf = {});

// Adds `piece` (a preview, taller than a line) at the end of `row`, keeping the row's boxes and captions on
// one line at its top, level with the form's label for the row.
void placeBeside(QBoxLayout* row, QWidget* piece);

// The placeholder a preview shows for the missing picture `name`.
QPixmap previewPlaceholder(const QString& name, QSize size);

// What the judge-picture box (a number) and a person's entry name as pictures: "judge3", the portrait of
// the entry's code ("Rix Valozm1": "\\zm1.jpg"); "" when they name none.
QString judgePictureName(const QString& boxText);
QString portraitName(const QString& entry);

} // namespace qv::editor
