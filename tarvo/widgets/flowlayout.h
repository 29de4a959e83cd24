#pragma once

#include <QLayout>
#include <QList>

class QBoxLayout;

// Lays its items out left to right and starts a new row where the next one no longer fits, so a
// row of filters or buttons keeps every control whole in a narrow window. A caption stays on the
// row of the control after it (an icon label, a check box without a text before its label, a
// label ending in a colon or standing before an input). Spacers of a fixed width keep it as a gap; stretching ones are left
// out (a flow has no room to fill).
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    // Moves the items, margins and spacing of `panel`'s box layout into a flow layout that then
    // lays the panel out; returns it (nullptr when the panel has no box layout).
    static FlowLayout *replaceBoxLayout(QWidget *panel);
    // The same for a box layout inside another box layout: the flow layout takes its place there.
    static FlowLayout *replaceBoxLayout(QBoxLayout *box);
    // Keeps `widget` at least as high as its layout needs at its width, for parents that do not
    // ask a layout for its height at a width (splitters).
    static void keepHeightForWidth(QWidget *widget);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    // A unit wider than its row shrinks to the row, down to its minimum, its texts wrapping (the
    // caption first); else every unit keeps its full width.
    void setShrinkUnits(bool shrink);
    bool shrinkUnits() const { return m_shrink; }

    // The space between rows (the horizontal spacing when not set).
    void setRowSpacing(int spacing) { m_rowSpacing = spacing; }
    int rowSpacing() const;

private:
    // Moves every item of `box` into this layout, with its margins and spacing.
    void takeItems(QBoxLayout *box);

    // Items that stay together on one row (an icon label and its control, or one item).
    struct Unit
    {
        int first = 0;
        int last = 0;
        int width = 0;
        int height = 0;
        int minWidth = 0;
    };
    QList<Unit> units() const;
    int gap() const;
    // The widths of the unit's items within `room`, each shrunk towards its minimum in turn.
    QList<int> itemWidths(const Unit &u, int room) const;
    // Lays out (or only measures, `apply` false) within `rect`; returns the height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_rowSpacing = -1;
    bool m_expanding = false;
    bool m_shrink = false;
};
