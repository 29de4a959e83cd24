/*
 * Turns the digits a card reader types like a keyboard into a card code and can assign it to a
 * person. keyReleaseEvent collects digits in m_rawBuffer until Enter or a pause, then moves them
 * to labRawCode, from which processRawCode derives cardCode. on_butOK_clicked checks that the code
 * is free and then stores it or just accepts the dialog, depending on returnCodeOnly.
 */
#include "dialogcardreader.h"
#include "ui_dialogcardreader.h"

#include "globalsettings.h"
#include "peoplerepository.h"
#include "processglobals.h"
#include "uiservices.h"

#include <QKeyEvent>
#include <QtDebug>

DialogCardReader::DialogCardReader(uint uid, IPeopleRepository *repository, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogCardReader), m_uid(uid), m_repository(repository)
{
    ui->setupUi(this);
    const QMap<QString, QVariant> s = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("crFlipData"), QStringLiteral("registerCardTrim"), QStringLiteral("registerCardTrimType")});
    ui->cbFlip->setChecked(s.value(QStringLiteral("crFlipData")).toBool());
    m_trimLength = s.value(QStringLiteral("registerCardTrim")).toInt();
    m_trimType = s.value(QStringLiteral("registerCardTrimType")).toInt();
    if (m_trimLength != 0)
        ui->labelTrim->setText(tr("Aktívne orezávanie kódu na %1 znakov %2")
                                   .arg(m_trimLength)
                                   .arg(m_trimType == 1 ? tr("sprava") : tr("zľava")));
    // The raw number stays in its label, so switching the byte order recomputes the code without
    // reading the card again.
    connect(ui->cbFlip, &QCheckBox::toggled, this, &DialogCardReader::processRawCode);
    m_inputTimer.setSingleShot(true);
    // Each digit restarts the timer, so half a second without one ends the number for readers that
    // send no Enter.
    m_inputTimer.setInterval(500);
    connect(&m_inputTimer, &QTimer::timeout, this, &DialogCardReader::timeout);
}

DialogCardReader::~DialogCardReader()
{
    delete ui;
}

// Reverses the order of bytes, not of characters: "1A2B3C" becomes "3C2B1A". An odd length is
// padded first, so "ABC" is read as "0ABC" and gives "BC0A".
QString DialogCardReader::flipBytes(const QString &text)
{
    QString t = text.size() % 2 ? QLatin1Char('0') + text : text;
    QString out;
    for (int i = t.size() - 2; i >= 0; i -= 2)
        out += t.mid(i, 2);
    return out;
}

// Returns 0 to 9 for a digit, -2 for Enter and -1 for anything else. The scan code names the key's
// position, so digits are recognised even on layouts whose top row types letters: code 11 gives 2.
// The key value is used only when there is no scan code.
int DialogCardReader::keyMeaning(quint32 scan, int key, Qt::KeyboardModifiers modifiers)
{
    // X11/Wayland key codes (evdev + 8): 10..18 the digits 1..9, 19 the digit 0, 36 Enter.
    if (scan != 0) {
        if (scan >= 10 && scan <= 18)
            return int(scan) - 9;
        if (scan == 19)
            return 0;
        if (scan == 36)
            return -2;
        return -1;
    }
    if (modifiers & Qt::KeypadModifier)
        return -1;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (key == Qt::Key_Return)
        return -2;
    return -1;
}

void DialogCardReader::keyReleaseEvent(QKeyEvent *event)
{
    const int meaning = keyMeaning(event->nativeScanCode(), event->key(), event->modifiers());
    if (meaning >= 0) {
        m_rawBuffer += QString::number(meaning);
        // OK stays off while digits arrive, so half a number cannot be accepted.
        ui->butOK->setEnabled(false);
        m_inputTimer.start();
        return;
    }
    if (meaning == -2) {
        m_inputTimer.stop();
        ui->labRawCode->setText(m_rawBuffer);
        m_rawBuffer.clear();
        processRawCode();
        return;
    }
    QDialog::keyReleaseEvent(event);
    // Another key among the digits does not discard them; it only prolongs the wait.
    if (!m_rawBuffer.isEmpty())
        m_inputTimer.start();
}

bool DialogCardReader::event(QEvent *event)
{
    if (event->type() == QEvent::KeyboardLayoutChange)
        qDebug() << "KeyboardLayoutChange";
    else if (event->type() == QEvent::LanguageChange)
        qDebug() << "LanguageChange";
    return QDialog::event(event);
}

void DialogCardReader::timeout()
{
    if (Tarvo::debugLevel())
        qDebug("DialogCardReader::timeout()");
    if (m_rawBuffer.isEmpty())
        return;
    ui->labRawCode->setText(m_rawBuffer);
    m_rawBuffer.clear();
    processRawCode();
}

void DialogCardReader::processRawCode()
{
    if (Tarvo::debugLevel())
        qDebug("DialogCardReader::processRawCode()");
    bool ok = false;
    // An empty text or a number beyond 64 bits fails to convert and changes nothing.
    const quint64 raw = ui->labRawCode->text().toULongLong(&ok);
    if (!ok)
        return;
    // Raw 1715004 becomes "1A2B3C" and, flipped, "3C2B1A". Trimming comes last and so works on the
    // flipped code: with length 4, type 1 keeps "3C2B" and other types keep "2B1A".
    cardCode = QString::number(raw, 16).toUpper();
    if (ui->cbFlip->isChecked())
        cardCode = flipBytes(cardCode);
    const char *trimmed = "NO";
    if (m_trimLength > 0 && cardCode.size() > m_trimLength) {
        cardCode = m_trimType == 1 ? cardCode.left(m_trimLength) : cardCode.right(m_trimLength);
        trimmed = m_trimType == 1 ? "YES - leftmost" : "YES - rightmost";
    }
    if (Tarvo::debugLevel())
        qDebug("DialogCardReader::processRawCode() RAW code: %llu, Card code: %s (flipped: %s, limited[%u]: %s)",
               static_cast<unsigned long long>(raw), qPrintable(cardCode), ui->cbFlip->isChecked() ? "YES" : "NO",
               unsigned(m_trimLength), trimmed);
    ui->labCode->setText(cardCode);
    ui->butOK->setEnabled(!cardCode.isEmpty());
}

void DialogCardReader::clearCode()
{
    cardCode.clear();
    ui->labCode->clear();
    ui->labRawCode->clear();
    ui->butOK->setEnabled(false);
}

void DialogCardReader::on_butOK_clicked()
{
    const QString other = tr("Kartu sa nepodarilo zaregistrovať, pretože je priradená inému človeku!");
    // Without a repository nothing can be looked up or stored, so the dialog can only hand back
    // the code.
    if (!m_repository) {
        if (returnCodeOnly)
            accept();
        else
            reject();
        return;
    }
    bool ok = true;
    const uint holder = m_repository->findByCard(cardCode, &ok);
    if (!ok) {
        // A failed look-up is not a free card.
        UiServices::critical(this, windowTitle(), tr("Pri registrácii karty sa vyskytol problém!"));
        return;
    }
    if (holder != 0) {
        UiServices::warning(this, windowTitle(), other);
        clearCode();
        return;
    }
    // The check for another holder has already been made, so the caller gets a code that was free
    // at that moment.
    if (returnCodeOnly) {
        accept();
        return;
    }
    // Above 0 means stored. A result of 0 is reported as a card held by someone else, and a
    // negative one as a failure; in both cases the dialog stays open.
    const int r = m_repository->setCard(m_uid, cardCode);
    if (r > 0)
        accept();
    else if (r == 0)
        UiServices::warning(this, windowTitle(), other);
    else
        UiServices::critical(this, windowTitle(), tr("Pri registrácii karty sa vyskytol problém!"));
}
