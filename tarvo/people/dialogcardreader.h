#pragma once

#include <QDialog>
#include <QTimer>

namespace Ui {
class DialogCardReader;
}
class IPeopleRepository;

// Registers a card read by a keyboard-wedge reader: decimal digits and Enter become the stored
// upper-case hexadecimal code (optionally byte-flipped and trimmed by the settings).
class DialogCardReader : public QDialog
{
    Q_OBJECT
public:
    DialogCardReader(uint uid, IPeopleRepository *repository, QWidget *parent = nullptr);
    ~DialogCardReader() override;

    static QString flipBytes(const QString &text);
    // The digit (0-9) of a digit-row key, -2 for Enter, -1 for anything else. Scan codes come
    // first, so any keyboard layout gives digits; without one the Qt key decides.
    static int keyMeaning(quint32 nativeScanCode, int key, Qt::KeyboardModifiers modifiers);

    Ui::DialogCardReader *form() const { return ui; }

    QString cardCode;
    bool returnCodeOnly = false;

public Q_SLOTS:
    void processRawCode();
    void on_butOK_clicked();
    void clearCode();
    void timeout();

protected:
    bool event(QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    Ui::DialogCardReader *ui;
    uint m_uid;
    IPeopleRepository *m_repository;
    QString m_rawBuffer;
    int m_trimLength = 0;
    int m_trimType = 0;
    QTimer m_inputTimer;
};
