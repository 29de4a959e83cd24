#pragma once

// The fields of the screens and dialogs the control sweep opens: each check box ticked and
// cleared, each radio button of a group chosen, each combo box set to its items (up to a few),
// spin boxes and date edits stepped, as a person does, under the sweep's rules (no warning or
// failure line, no dialog left open). Then the write check: a dialog accepted with its fields
// changed, or a settings page saved, is opened afresh and must show what was accepted. A dialog
// that adds a new item (its empty texts filled as a person fills them) must show it in the screen's
// list, and the row opened for editing must show what was accepted.
#include "controlsweep.h"

#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace ControlSweep {

class FieldSweep
{
public:
    explicit FieldSweep(Sweep &sweep) : s(sweep) {}

    // The fields of the screen's page as the sweep shows it; on the settings screen the page's
    // fields are then changed, saved with its save buttons, compared on the screen opened afresh
    // and set back.
    void sweepPage(int state, const Sweep::Page &page, const QString &pageName);
    // The fields of the dialog `opener` opens (with `mode` rows selected), changed; then the dialog
    // accepted with them changed and opened again the same way, its fields compared.
    void sweepDialog(int state, const Sweep::Page &page, const Sweep::Control &opener, int mode, const QString &cls,
                     const QString &openerLabel);

    // A field's value as a person reads it; empty for a widget that is no field.
    static QString valueOf(const QWidget *w);
    // The enabled fields under `root` that its pages show (those on another tab or stack page
    // too), by path.
    static QMap<QString, QString> values(QWidget *root);
    // The fields under `root`: check boxes, radio buttons, combo boxes, spin boxes, date and time
    // edits, and with `lineEdits` the line edits (compared, never changed).
    static QList<QWidget *> fields(QWidget *root, bool lineEdits);

private:
    struct Budget;
    // One change of a field and the sweep's rules after it; false once the root is gone.
    bool step(const QPointer<QWidget> &root, const QString &where, const std::function<void()> &change);
    // Every field shown under root, changed and set back; with `tabs` each tab page in turn.
    void toggleAll(QWidget *root, const QString &where, const QString &owner, bool tabs);
    void toggle(const QPointer<QWidget> &root, QWidget *w, const QString &where, const QString &owner, Budget &budget);
    // Each field shown changed once (a check box flipped, another radio, the next item, a step up).
    int changeAll(QWidget *root, const QString &owner, bool tabs);
    // The fields set back to `was` (by path).
    void setBack(QWidget *root, const QMap<QString, QString> &was);
    // Opens the dialog the opener opens and runs `act` on it; false when it did not open.
    bool withDialog(int state, const Sweep::Page &page, const Sweep::Control &opener, int mode, const QString &where,
                    const std::function<void(QDialog *)> &act);
    void compare(const QString &where, const QMap<QString, QString> &accepted, const QMap<QString, QString> &afresh,
                 bool count = true);
    // The empty line edits under root given a value they take, as a person fills a new item's
    // required fields; how many were filled.
    int fillEmpty(QWidget *root, const QString &where);
    // A new item the dialog added (its fields `given`): the row the screen's lists show now and did
    // not before (`before`), opened for editing with the screen's own control and compared with
    // what was accepted. Says how it went.
    QString newItem(int state, const Sweep::Page &page, const Sweep::Control &opener, int mode, const QString &cls,
                    const QString &where, const QMap<QString, QString> &given,
                    const QMap<QString, QList<QStringList>> &before, const QStringList &hiddenPages);
    void report(const QString &where);

    Sweep &s;
    QMap<QString, QStringList> m_rows; // the cells of the row chosen in each view when the dialog first opened
    bool m_ambiguous = false;          // another row has the same cells
    bool m_reopened = false;           // the last dialog came back after its answer (a refusal keeping its input)
    QStringList m_said;                // the messages shown since the dialog was accepted
};

} // namespace ControlSweep
