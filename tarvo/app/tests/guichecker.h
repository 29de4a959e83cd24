#pragma once

// The checks of a window as people see it: widgets inside their parents, siblings apart, texts
// whole, buttons that show what they do, check boxes that show their state.

#include <QSet>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHeaderView;
class QLabel;
class QLayout;
class QListView;
class QRect;
class QScrollArea;
class QTableView;
class QWidget;

namespace GuiCheck {

// The widget's path of object names (the class name of an unnamed one), up to its window.
QString describe(const QWidget *w);

// Widgets that Qt lays out inside composite widgets, and windows of their own.
bool internal(const QWidget *w);

class GuiChecker
{
public:
    QStringList findings;
    QSet<QString> seen; // every finding once

    void add(const QString &window, const QWidget *w, const QString &check, const QString &text);

    void checkWindow(QWidget *window, const QString &name);

    // Buttons side by side that do different things (their tool tips differ) look different: the
    // same text, arrow and picture on both leaves the user guessing.
    void checkAlike(QWidget *window, const QString &name);

    // Only widgets inside their parents and the overlap of siblings, for a window at a size
    // other than the screens' check.
    void checkOverlaps(QWidget *window, const QString &name);

    // The texts of a button, label, combo box or header whole.
    void checkTexts(QWidget *w, const QString &name);

    // No visible text left in the source language (Slovak): labels, buttons, titles,
    // tabs, headers, placeholders and the items a form or its code built (not the database's data).
    void checkSourceLanguage(QWidget *window, const QString &name);

private:
    static QString rectText(const QRect &r);

    void checkInside(QWidget *w, const QString &name);

    // A text or field inside a framed white panel or a title bar keeps off the panel's border: the
    // layouts of plain panels get no margins of their own, so their rows would touch the frame.
    void checkEdge(QWidget *w, const QString &name);

    // A plain label's text stands out from what is drawn behind it (the commonest colour of
    // the label's picture): a contrast of at least 3 to 1.
    void checkContrast(QLabel *l, const QString &name);

    void checkOverlap(QWidget *w, const QString &name);

    void checkButton(QAbstractButton *b, const QString &name);

    static bool elidedWithTip(const QString &text, const QString &tip);

    void checkLabel(QLabel *l, const QString &name);

    void checkCombo(QComboBox *c, const QString &name);

    // The texts a combo box lists: its list opens wider than the field where the style lets it,
    // else an item wider than the field is cut there and shows so once chosen.
    void checkComboList(QComboBox *c, const QString &name, int field);

    // The row layout (horizontal box) that holds a widget, searched from its parent's layout.
    static QBoxLayout *rowOf(QLayout *layout, QWidget *w);

    // A text cut with "…" while a spacer beside it in its row holds room it could take.
    void checkElidedRoom(QLabel *l, const QString &name);

    // The items of a plain list that scrolls no further sideways are whole.
    void checkListItems(QListView *list, const QString &name);

    void checkHeader(QHeaderView *h, const QString &name);

    // A view that shows no scroll bar shows all its items.
    void checkItemView(QAbstractItemView *v, const QString &name);

    // A scroll area that shows no horizontal scroll bar shows its content's whole width: what
    // lies beyond the right edge could not be reached.
    void checkScrollArea(QScrollArea *a, const QString &name);

    // The cells of a table in view hold their texts, unless a tool tip shows the whole text.
    void checkCells(QTableView *table, const QString &name);

    void checkCheckBox(QCheckBox *c, const QString &name);
};

} // namespace GuiCheck
