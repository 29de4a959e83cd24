/*
 * Declares three small dialogs that each own a generated form, expose it through form() and leave
 * their results in public fields or getters for the caller.
 */
#pragma once

#include <QDialog>

class ComboModelInters;

namespace Ui {
// Forward declarations keep the generated headers out of here; code that reaches into form() must
// include the matching one itself.
class DialogReadiness;
class DialogNote;
class DialogAcceptUnrecognized;
}

// A readiness interval: any two of begin, end and duration give the third.
class DialogReadiness : public QDialog
{
    Q_OBJECT
public:
    explicit DialogReadiness(QWidget *parent = nullptr);
    ~DialogReadiness() override;

    // In seconds, begin and end counted from midnight; after OK an end on the next day exceeds
    // 86400. Assigning them directly does not refresh the edit fields.
    uint begin = 0;
    uint end = 0;
    uint duration = 0;
    Ui::DialogReadiness *form() const { return ui; }

public Q_SLOTS:
    void on_editBegin_textEdited(const QString &text);
    void on_editEnd_textEdited(const QString &text);
    void on_editDurat_textEdited(const QString &text);
    void on_editBegin_editingFinished();
    void on_editEnd_editingFinished();
    void on_editDurat_editingFinished();
    void on_editDurat_textChanged(const QString &text);
    void on_butOK_clicked();

private:
    // Length across midnight: 79200 to 21600 wraps below zero, and adding 86400 brings it back to
    // 28800. Equal times count as a full day.
    static uint span(uint from, uint to) { return to > from ? to - from : to - from + 86400; }
    // Hides QWidget::show() for this class, so open the dialog with exec() or open().
    void show(uint *member, class QLineEdit *field, uint value);

    Ui::DialogReadiness *ui;
    // Set when a field is left; they tell which values stay fixed while another is typed.
    bool beginFinished = false;
    bool endFinished = false;
    bool durationFinished = false;
};

// The free-text note of one day.
class DialogNote : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText)
public:
    explicit DialogNote(QWidget *parent = nullptr);
    ~DialogNote() override;

    QString noteText() const { return m_noteText; }
    void setNoteText(const QString &text);
    Ui::DialogNote *form() const { return ui; }

public Q_SLOTS:
    void textEdited();

private:
    Ui::DialogNote *ui;
    QString m_noteText;
};

// The interruption type, reason and day note for an unrecognised time slice.
class DialogAcceptUnrecognized : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAcceptUnrecognized(QWidget *parent = nullptr);
    ~DialogAcceptUnrecognized() override;

    void setDayNote(const QString &note);
    uint iid() const { return m_iid; }
    QString note() const { return m_note; }
    QString dayNote() const { return m_dayNote; }
    Ui::DialogAcceptUnrecognized *form() const { return ui; }

public Q_SLOTS:
    void on_butOK_clicked();

private:
    Ui::DialogAcceptUnrecognized *ui;
    ComboModelInters *m_inters;
    uint m_iid = 0;
    QString m_note;
    QString m_dayNote;
};
