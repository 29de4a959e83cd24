/*
 * Walks the visible widgets of a shown window and turns what a person would see wrong into lines
 * of text. Both window walks first deliver the pending layout requests, since the checks measure
 * real geometry, then hand each widget to the checks that fit its kind. What the checks find goes
 * through one place that drops excepted and repeated lines, and the list keeps growing over the
 * windows given to the same checker. Two checks disturb the window for a moment, by toggling a
 * check box and by opening a combo box's list, so they block the widget's signals and put it back
 * afterwards.
 */
#include "guichecker.h"
#include "guicheckexceptions.h"
#include "sourcelanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace GuiCheck {

namespace {

// True only for a direct child of a scroll area's viewport: the chain must be area, viewport,
// widget. Such a child may rightly be larger than its parent or lie outside it, so checkInside
// leaves it alone.
bool inScrolledContent(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent && qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())
        && static_cast<const QAbstractScrollArea *>(parent->parentWidget())->viewport() == parent;
}

} // namespace

// The walk ends at the first window it meets, so a widget in a dialog gets a path that starts at
// the dialog, not at the dialog's own parent.
QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        path.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return path.join(QLatin1Char('/'));
}

// A width or height of zero also counts as internal, so callers measure only widgets that take up
// room.
bool internal(const QWidget *w)
{
    const QString name = w->objectName();
    return name.startsWith(QLatin1String("qt_")) || w->isWindow() || w->size().isEmpty()
        || w->inherits("QTableCornerButton") || w->inherits("QSizeGrip");
}

// A null widget is allowed: no exception is looked up for it and its path stays blank.
void GuiChecker::add(const QString &window, const QWidget *w, const QString &check, const QString &text)
{
    if (w && excepted(window, w, check))
        return;

    // All four strings go in by one arg call, so a "%1" inside a widget's text is not taken for a
    // place marker. The whole line is the key for repeats: the same label found at 80 px and later
    // at 82 px gives two findings.
    const QString line = QStringLiteral("%1: %2 [%3] %4").arg(window, w ? describe(w) : QString(), check, text);
    if (!seen.contains(line)) {
        seen.insert(line);
        findings << line;
    }
}

void GuiChecker::checkWindow(QWidget *window, const QString &name)
{
    // Without this, widgets changed just before the call would still have their old sizes and the
    // checks would measure those.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScreen *screen = window->screen();
    const QRect avail = screen->availableGeometry();
    // The frame geometry includes the title bar and borders, so a window whose contents fit can
    // still be reported.
    if (!avail.contains(window->frameGeometry()))
        add(name, window, QStringLiteral("screen"),
            QStringLiteral("window %1 outside the screen %2").arg(rectText(window->frameGeometry()), rectText(avail)));
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // findChildren also returns the widgets of dialogs parented to this window; comparing
        // window() leaves those out.
        if (!w->isVisible() || w->window() != window)
            continue;
        checkInside(w, name);
        checkOverlap(w, name);
        checkTexts(w, name);
        checkEdge(w, name);
        if (auto *l = qobject_cast<QLabel *>(w))
            checkContrast(l, name);
        if (auto *c = qobject_cast<QCheckBox *>(w))
            checkCheckBox(c, name);
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            checkItemView(v, name);
        if (auto *a = qobject_cast<QScrollArea *>(w))
            checkScrollArea(a, name);
    }
    // These two go through the window by themselves, so they run once, after the loop over the
    // widgets.
    checkAlike(window, name);
    checkSourceLanguage(window, name);
}

// Buttons are compared only within the same parent. The first button with a given face stays as
// the reference, and later ones are compared with it: two "..." buttons without icons, with the
// tips "Choose a file" and "Choose a folder", share a face and the second is reported.
void GuiChecker::checkAlike(QWidget *window, const QString &name)
{
    QHash<QWidget *, QHash<QString, QAbstractButton *>> faces;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || internal(b) || b->window() != window || qobject_cast<QCheckBox *>(b)
            || qobject_cast<QRadioButton *>(b) || b->toolTip().isEmpty())
            continue;
        const auto *tool = qobject_cast<QToolButton *>(b);
        // The icon is compared as drawn at 16 by 16, so two icon objects with the same picture
        // count as the same face.
        const QImage picture = b->icon().isNull() ? QImage() : b->icon().pixmap(16, 16).toImage();
        const QString face = QStringLiteral("%1|%2|%3").arg(b->text()).arg(tool ? int(tool->arrowType()) : 0)
                                 .arg(picture.isNull() ? 0 : qHashBits(picture.constBits(), size_t(picture.sizeInBytes())));
        // A reference into the hash: a face not met before is inserted as null, and the last
        // branch below fills it in.
        QAbstractButton *&other = faces[b->parentWidget()][face];
        if (other && other->toolTip() != b->toolTip())
            add(name, b, QStringLiteral("alike"),
                QStringLiteral("looks like %1 (\"%2\" and \"%3\")").arg(describe(other), other->toolTip(), b->toolTip()));
        else if (!other)
            other = b;
    }
}

// Repeats the checks whose result depends on the window's size. The screen's bounds, contrast,
// check boxes, look-alike buttons and the source language are left to checkWindow.
void GuiChecker::checkOverlaps(QWidget *window, const QString &name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisible() && w->window() == window) {
            checkInside(w, name);
            checkOverlap(w, name);
            // Texts squeezed by the narrow window, and lists that lost items without a scroll bar.
            checkTexts(w, name);
            checkEdge(w, name);
            if (auto *v = qobject_cast<QAbstractItemView *>(w))
                checkItemView(v, name);
            if (auto *a = qobject_cast<QScrollArea *>(w))
                checkScrollArea(a, name);
        }
    }
}

// The casts pick the check by the widget's kind; a widget of another kind passes through without a
// finding.
void GuiChecker::checkTexts(QWidget *w, const QString &name)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        checkButton(b, name);
    if (auto *l = qobject_cast<QLabel *>(w)) {
        checkLabel(l, name);
        checkElidedRoom(l, name);
    }
    if (auto *c = qobject_cast<QComboBox *>(w))
        checkCombo(c, name);
    if (auto *h = qobject_cast<QHeaderView *>(w))
        checkHeader(h, name);
}

// Each finding is added with its own widget, so an exception can be made for a single widget and
// not just for the window.
void GuiChecker::checkSourceLanguage(QWidget *window, const QString &name)
{
    for (const SourceLanguage::Finding &f : SourceLanguage::untranslated(window, language()))
        add(name, f.widget, QStringLiteral("language"), f.text);
}

// Gives position and size, such as "10,5 80x20".
QString GuiChecker::rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void GuiChecker::checkInside(QWidget *w, const QString &name)
{
    QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow() || inScrolledContent(w) || internal(w))
        return;
    // Tool bars move what does not fit into their extension; splitters size their children.
    const QRect g = w->geometry();
    // One pixel over on each side is tolerated: in a parent 100 wide, a child from -1 to 100
    // passes and one that starts at -2 is reported.
    if (!parent->rect().adjusted(-1, -1, 1, 1).contains(g))
        add(name, w, QStringLiteral("inside"),
            QStringLiteral("%1 outside its parent (%2x%3)").arg(rectText(g)).arg(parent->width()).arg(parent->height()));
}

void GuiChecker::checkEdge(QWidget *w, const QString &name)
{
    if (internal(w) || w->inherits("QComboBoxPrivateContainer"))
        return;
    // The area whose distance is measured. For plain labels it shrinks below to where the text is
    // drawn, because a label may fill its panel while its text stays well away from the border.
    QRect r = w->rect();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        if (!l->wordWrap() && !Qt::mightBeRichText(l->text())) {
            // One unwrapped text: the style tells where the alignment puts it within the contents.
            r = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), int(l->alignment()), true, l->text());
        } else if (l->wordWrap() && !Qt::mightBeRichText(l->text())) {
            // The wrapped lines' height, placed as the label aligns them.
            const QRect cr = l->contentsRect();
            // heightForWidth counts the frame too, so the difference between label and contents
            // height comes off. For a label 40 high with contents of 36 and a height for width of
            // 36, h is 36 - 4 = 32, and centring puts the text (36 - 32) / 2 = 2 below the top of
            // the contents.
            const int h = l->heightForWidth(l->width()) - (l->height() - cr.height());
            const int top = (l->alignment() & Qt::AlignTop) ? cr.top()
                            : (l->alignment() & Qt::AlignBottom) ? cr.bottom() + 1 - h
                                                                : cr.top() + (cr.height() - h) / 2;
            r = QRect(cr.left(), top, cr.width(), h);
        }
    } else if (!qobject_cast<QCheckBox *>(w) && !qobject_cast<QRadioButton *>(w) && !qobject_cast<QLineEdit *>(w)
               && !qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractSpinBox *>(w)
               && !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QTextEdit *>(w)) {
        return;
    }
    // The nearest framed panel, unless the widget scrolls inside it.
    QWidget *panel = nullptr;
    // Climbs to the nearest marked panel, but gives up at a scroll area met on the way: there the
    // distance to the panel changes with scrolling.
    for (QWidget *p = w->parentWidget(); p && !panel; p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea *>(p) || (p->parentWidget() && qobject_cast<QAbstractScrollArea *>(p->parentWidget())))
            return;
        // A label may carry the panel property itself; it is not taken for a panel that holds
        // others.
        if ((p->property("whitePanel").toBool() || p->property("titlePanel").toBool()) && !qobject_cast<QLabel *>(p)
            && !qobject_cast<QAbstractScrollArea *>(p))
            panel = p;
    }
    if (!panel)
        return;
    // Brings the area into the panel's coordinates, as there may be several parents in between.
    const QRect in(w->mapTo(panel, r.topLeft()), r.size());
    // QRect::right() is the last pixel inside, hence the - 1. In a panel 200 wide, an area at 10
    // with a width of 189 ends at 198 and leaves 200 - 1 - 198 = 1, which is reported. An area
    // beyond the border gives a negative gap.
    const int gap = qMin(qMin(in.left(), in.top()), qMin(panel->width() - 1 - in.right(), panel->height() - 1 - in.bottom()));
    if (gap < 2)
        add(name, w, QStringLiteral("edge"),
            QStringLiteral("%1 px from the border of %2 (%3)").arg(gap).arg(describe(panel), rectText(in)));
}

void GuiChecker::checkContrast(QLabel *l, const QString &name)
{
    // Rich text may set its own colours, so the palette colour used below would say nothing about
    // it.
    if (internal(l) || !l->isEnabled() || l->text().trimmed().isEmpty() || !l->pixmap().isNull()
        || Qt::mightBeRichText(l->text()))
        return;
    // The window's picture at the label: the label is drawn over its panels.
    const QImage image = l->window()->grab(QRect(l->mapTo(l->window(), QPoint(0, 0)), l->size())).toImage();
    // Every second pixel of every second row is enough to find the commonest colour; the mask
    // drops the alpha byte so that equal colours share one count.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y) & 0xffffff];
    if (counts.isEmpty())
        return;
    const QRgb back = std::max_element(counts.cbegin(), counts.cend()).key();
    // The text's colour comes from the palette and not from the picture, where smoothed letter
    // edges mix it with the background.
    const QColor text = l->palette().color(l->foregroundRole());
    // The relative luminance of WCAG: each channel is made linear, then weighted; the weights add
    // up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal a = luminance(text), b = luminance(QColor(back));
    // Black on white gives 1.05 / 0.05 = 21, equal colours give 1. On white, a text passes up to a
    // luminance of 0.30, as 1.05 / 0.35 = 3.
    const qreal ratio = (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
    if (ratio < 3.0)
        add(name, l, QStringLiteral("contrast"),
            QStringLiteral("\"%1\" in %2 on %3 (%4:1)").arg(l->text().left(40), text.name(), QColor(back).name())
                .arg(ratio, 0, 'f', 1));
}

// Compares only children of the same parent. The parts of scroll areas and combo boxes are placed
// by Qt and are left out.
void GuiChecker::checkOverlap(QWidget *w, const QString &name)
{
    QWidget *parent = w->parentWidget();
    if (!parent || internal(w) || qobject_cast<QAbstractScrollArea *>(parent) || qobject_cast<QComboBox *>(parent))
        return;
    const QList<QWidget *> siblings = parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *s : siblings) {
        if (s == w || !s->isVisible() || internal(s) || s->isWindow())
            continue;
        // Each pair once, from the earlier sibling.
        if (siblings.indexOf(s) < siblings.indexOf(w))
            continue;
        // The shared area must be more than 2 px both wide and high, so borders that touch or a
        // thin common strip pass.
        const QRect common = w->geometry() & s->geometry();
        // The exception of the other sibling is looked up here and that of w inside add, so an
        // exception for either one silences the pair.
        if (common.width() > 2 && common.height() > 2 && !excepted(name, s, QStringLiteral("overlap")))
            add(name, w, QStringLiteral("overlap"),
                QStringLiteral("overlaps %1 (%2)").arg(describe(s), rectText(common)));
    }
}

void GuiChecker::checkButton(QAbstractButton *b, const QString &name)
{
    if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b) || internal(b))
        return;
    auto *tool = qobject_cast<QToolButton *>(b);
    // An arrow button shows what it does by its arrow, so neither text nor icon is asked of it.
    if (tool && tool->arrowType() != Qt::NoArrow)
        return;
    const bool hasIcon = !b->icon().isNull() && !b->icon().pixmap(16, 16).isNull();
    QString text = b->text();
    // The ampersand marks the shortcut letter and is not drawn as such, so it must not count as
    // visible text.
    text.remove(QLatin1Char('&'));
    // A tool button set to show only its icon counts as showing its text when it has no icon.
    const bool textShown = !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || !hasIcon;
    // Three dots alone tell nothing, so a button with just "..." and no icon is reported as having
    // no text.
    const bool hasText = textShown && !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("...");
    if (!hasIcon && !hasText)
        add(name, b, QStringLiteral("button"), QStringLiteral("no text and no icon (\"%1\")").arg(b->text()));
    // The whole text: the button's size hint covers text, icon and the style's margins.
    if (hasText && b->width() + 1 < b->sizeHint().width() && !elidedWithTip(text, b->toolTip()))
        add(name, b, QStringLiteral("clipped"),
            QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(b->sizeHint().width()).arg(b->width()));
}

// Only the single character U+2026 counts as a cut; three typed dots do not. Without a tool tip
// the rest of the text could not be read, so the exemption needs both.
bool GuiChecker::elidedWithTip(const QString &text, const QString &tip)
{
    return text.contains(QChar(0x2026)) && !tip.isEmpty();
}

void GuiChecker::checkLabel(QLabel *l, const QString &name)
{
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull() || l->movie())
        return;
    const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int needW = 0;
    int needH = 0;
    // Three ways to measure: wrapped text needs only a height, unwrapped rich text only a width,
    // plain lines both. The measure not taken stays 0.
    if (Qt::mightBeRichText(text) && l->textFormat() != Qt::PlainText) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (l->wordWrap()) {
            doc.setTextWidth(cr.width());
            needH = int(doc.size().height());
        } else {
            needW = int(doc.idealWidth());
        }
    } else if (l->wordWrap()) {
        // heightForWidth includes frame and margin, while cr already excludes them, so both come
        // off before the two are compared.
        needH = l->heightForWidth(l->width()) - (l->height() - cr.height()) - 2 * l->margin();
    } else {
        // The widest line sets the width and the number of lines the height: two lines in a font
        // 16 high need 32.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            needW = qMax(needW, l->fontMetrics().horizontalAdvance(line));
        needH = l->fontMetrics().height() * int(lines.size());
    }
    // An indent of 0 or less, such as QLabel's default of -1, counts as none. With contents 100
    // wide and an indent of 10, a text of 91 px still passes and one of 92 is reported.
    const int indent = l->indent() > 0 ? l->indent() : 0;
    if ((needW > cr.width() - indent + 1 || needH > cr.height() + 2) && !elidedWithTip(text, l->toolTip()))
        add(name, l, QStringLiteral("clipped"),
            QStringLiteral("\"%1\" needs %2x%3, has %4x%5").arg(text.left(60)).arg(needW).arg(needH).arg(cr.width()).arg(cr.height()));
}

void GuiChecker::checkCombo(QComboBox *c, const QString &name)
{
    // With no current text the function ends here, so the listed items are not measured either.
    if (c->currentText().isEmpty() || internal(c))
        return;
    QStyleOptionComboBox option;
    option.initFrom(c);
    // initFrom fills in only what any widget has; the style needs the editable flag as well to
    // place the edit field.
    option.editable = c->isEditable();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
    int need = c->fontMetrics().horizontalAdvance(c->currentText());
    if (!c->itemIcon(c->currentIndex()).isNull())
        need += c->iconSize().width() + 4;
    // A tool tip that holds the whole current text makes up for the cut.
    if (field.width() < need && !(c->toolTip().contains(c->currentText())))
        add(name, c, QStringLiteral("clipped"),
            QStringLiteral("\"%1\" needs %2 px, has %3").arg(c->currentText()).arg(need).arg(field.width()));
    checkComboList(c, name, field.width());
}

void GuiChecker::checkComboList(QComboBox *c, const QString &name, int field)
{
    if (!c->isEnabled() || c->isEditable())
        return;
    // Measures the items first, so that the list is opened only if the widest one does not fit the
    // field.
    int widest = 0;
    QString text;
    for (int i = 0; i < c->count(); ++i) {
        int need = c->fontMetrics().horizontalAdvance(c->itemText(i));
        if (!c->itemIcon(i).isNull())
            need += c->iconSize().width() + 4;
        if (need > widest) {
            widest = need;
            text = c->itemText(i);
        }
    }
    if (widest <= field || c->toolTip().contains(text))
        return;
    // The list's real width is known only once the style has opened it, so it is shown for a
    // moment, with the combo box's own signals blocked meanwhile.
    const QSignalBlocker block(c);
    c->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView *view = c->view();
    const int shown = view->viewport()->width();
    // The text plus the margin on both sides: 120 px with a style margin of 2 needs 120 + 2 * 3 =
    // 126. A list showing 125 passes, 124 is reported.
    const int needed = widest + 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    c->hidePopup();
    // Lets the list close and the layouts settle before the next widget is measured.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (shown + 1 < needed)
        add(name, c, QStringLiteral("clipped"),
            QStringLiteral("listed \"%1\" needs %2 px, the field has %3 and its list %4").arg(text).arg(widest).arg(field).arg(shown));
}

// Searches nested layouts depth first. Items that are widgets or spacers have no layout, and the
// null check ends the recursion there.
QBoxLayout *GuiChecker::rowOf(QLayout *layout, QWidget *w)
{
    if (!layout)
        return nullptr;
    // Once the layout that directly holds the widget is found, the search is over: a grid or a
    // vertical box gives null, as it has no single row to measure.
    if (layout->indexOf(w) >= 0) {
        auto *box = qobject_cast<QBoxLayout *>(layout);
        return box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft) ? box : nullptr;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout *row = rowOf(layout->itemAt(i)->layout(), w))
            return row;
    return nullptr;
}

// Unlike the other checks for cut texts, a tool tip does not excuse the label here, since the text
// could be shown longer at once.
void GuiChecker::checkElidedRoom(QLabel *l, const QString &name)
{
    if (internal(l) || !l->text().contains(QChar(0x2026)) || !l->parentWidget())
        return;
    QBoxLayout *row = rowOf(l->parentWidget()->layout(), l);
    if (!row)
        return;
    int room = 0;
    // Spacers of fixed width are not counted, as they would not give up their room to the label.
    // The others are added up, so two of 1 px each still pass and 3 px in total is reported.
    for (int i = 0; i < row->count(); ++i)
        if (QSpacerItem *spacer = row->itemAt(i)->spacerItem(); spacer && spacer->sizePolicy().horizontalPolicy() != QSizePolicy::Fixed)
            room += spacer->geometry().width();
    if (room > 2)
        add(name, l, QStringLiteral("clipped"),
            QStringLiteral("\"%1\" cut with %2 px of room beside it").arg(l->text()).arg(room));
}

void GuiChecker::checkListItems(QListView *list, const QString &name)
{
    // Null arrives here for views that are not lists. A list that can still be scrolled to the
    // right is skipped, because the rest of its items can be reached.
    if (!list || list->viewMode() != QListView::ListMode || list->flow() != QListView::TopToBottom
        || (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
            && list->horizontalScrollBar()->maximum() > list->horizontalScrollBar()->value()))
        return;
    const QAbstractItemModel *model = list->model();
    const int width = list->viewport()->width();
    // Looks at the first 40 rows at most, which bounds the work on long lists.
    for (int r = 0; r < qMin(model->rowCount(list->rootIndex()), 40); ++r) {
        const QModelIndex index = model->index(r, list->modelColumn(), list->rootIndex());
        const QString text = index.data().toString();
        if (list->isRowHidden(r) || text.isEmpty() || !index.data(Qt::ToolTipRole).toString().isEmpty())
            continue;
        // The text within the item's rectangle less the margins the style draws it within.
        const QRect at = list->visualRect(index) & QRect(0, 0, width, list->viewport()->height());
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QVariant font = index.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : list->font());
        // Text and icon each bring their own margins: a text of 80 with a margin of 3 and an icon
        // of 16 needs 80 + 6 + 16 + 6 = 108.
        int need = metrics.horizontalAdvance(text) + 2 * margin;
        if (!index.data(Qt::DecorationRole).isNull())
            need += list->iconSize().width() + 2 * margin;
        // An item outside the viewport leaves an invalid rectangle after the intersection above
        // and is not judged.
        if (at.isValid() && need > at.width())
            add(name, list, QStringLiteral("clipped"),
                QStringLiteral("item \"%1\" needs %2 px, has %3").arg(text.left(40)).arg(need).arg(at.width()));
    }
}

void GuiChecker::checkHeader(QHeaderView *h, const QString &name)
{
    QAbstractItemModel *model = h->model();
    if (!model || h->orientation() != Qt::Horizontal)
        return;
    for (int v = 0; v < h->count(); ++v) {
        // Sections can be moved by the user: v is the place on screen, while the model and the
        // section sizes go by the logical index.
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical) || h->sectionSize(logical) == 0)
            continue;
        // Sections outside the view are seen after scrolling: count only the ones shown.
        const int pos = h->sectionViewportPosition(logical);
        if (pos < 0 || pos + h->sectionSize(logical) > h->viewport()->width())
            continue;
        const QString text = model->headerData(logical, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const QString tip = model->headerData(logical, Qt::Horizontal, Qt::ToolTipRole).toString();
        // The section's size hint is compared, not the bare text width, so it also covers the room
        // the header adds around the text.
        const int need = h->sectionSizeHint(logical);
        if (h->sectionSize(logical) + 1 < need && tip.isEmpty())
            add(name, h, QStringLiteral("clipped"),
                QStringLiteral("header \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(h->sectionSize(logical)));
    }
}

void GuiChecker::checkItemView(QAbstractItemView *v, const QString &name)
{
    if (internal(v) || !v->model() || v->model()->rowCount() == 0)
        return;
    // A maximum above 0 means there is something to scroll to, but with the bar switched off
    // nothing on screen shows it.
    if (v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && v->horizontalScrollBar()->maximum() > 0)
        add(name, v, QStringLiteral("clipped"),
            QStringLiteral("items cut off on the right (%1 px more, no scroll bar)").arg(v->horizontalScrollBar()->maximum()));
    if (v->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && v->verticalScrollBar()->maximum() > 0)
        add(name, v, QStringLiteral("clipped"),
            QStringLiteral("items cut off below (%1 more, no scroll bar)").arg(v->verticalScrollBar()->maximum()));
    // The casts give null for other kinds of view, and both functions return at once on null.
    checkCells(qobject_cast<QTableView *>(v), name);
    checkListItems(qobject_cast<QListView *>(v), name);
}

void GuiChecker::checkScrollArea(QScrollArea *a, const QString &name)
{
    if (internal(a) || !a->widget() || a->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return;
    // One pixel more than the viewport is tolerated; a bar that may appear when needed makes the
    // check unnecessary, hence the policy test above.
    const int over = a->widget()->width() - a->viewport()->width();
    if (over > 1)
        add(name, a, QStringLiteral("clipped"),
            QStringLiteral("content cut off on the right (%1 px more, no scroll bar)").arg(over));
}

void GuiChecker::checkCells(QTableView *table, const QString &name)
{
    if (!table)
        return;
    const QAbstractItemModel *model = table->model();
    const QHeaderView *h = table->horizontalHeader();
    const int width = table->viewport()->width();
    for (int r = 0; r < qMin(model->rowCount(), 40); ++r) {
        if (table->isRowHidden(r))
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            // Only columns wholly in view are judged. A cell that spans several columns is left
            // out, because it has more room than the one section compared below.
            const int pos = h->sectionViewportPosition(c);
            if (table->isColumnHidden(c) || h->sectionSize(c) == 0 || pos < 0 || pos + h->sectionSize(c) > width
                || table->columnSpan(r, c) > 1)
                continue;
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            // A cell with its own widget shows that widget and not the model's text.
            if (text.isEmpty() || table->indexWidget(index) || !index.data(Qt::ToolTipRole).toString().isEmpty())
                continue;
            // The hint comes from the cell's delegate, so it includes the icon and margins; a cell
            // may need one pixel more than its column has.
            const int need = table->sizeHintForIndex(index).width();
            if (need > h->sectionSize(c) + 1)
                add(name, table, QStringLiteral("clipped"),
                    QStringLiteral("cell \"%1\" needs %2 px, has %3").arg(text.left(40)).arg(need).arg(h->sectionSize(c)));
        }
    }
}

void GuiChecker::checkCheckBox(QCheckBox *c, const QString &name)
{
    if (internal(c))
        return;
    // Toggling must not run the slots connected to the box, which could change the very window
    // being checked.
    const QSignalBlocker block(c);
    // Kept as the full state and not as a bool, so that a partially checked box gets its third
    // state back.
    const Qt::CheckState state = c->checkState();
    c->setCheckState(Qt::Unchecked);
    const QImage off = c->grab().toImage();
    c->setCheckState(Qt::Checked);
    const QImage on = c->grab().toImage();
    c->setCheckState(state);
    // The pictures are compared whole, so a single differing pixel is enough to pass.
    if (off == on)
        add(name, c, QStringLiteral("checkbox"), QStringLiteral("looks the same checked and unchecked"));
}

} // namespace GuiCheck
