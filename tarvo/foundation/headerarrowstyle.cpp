/*
 * Swaps the up and down arrows of sorted header sections and passes every other primitive to the
 * base style unchanged.
 */
#include "headerarrowstyle.h"

#include <QApplication>
#include <QStyleOptionHeader>

void HeaderArrowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (element == PE_IndicatorHeaderArrow) {
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            // The header view marks an ascending column SortDown.
            QStyleOptionHeader flipped(*header);
            // The caller's option is const, so the copy is changed; an indicator that is neither
            // up nor down stays as it is.
            if (header->sortIndicator == QStyleOptionHeader::SortDown)
                flipped.sortIndicator = QStyleOptionHeader::SortUp;
            else if (header->sortIndicator == QStyleOptionHeader::SortUp)
                flipped.sortIndicator = QStyleOptionHeader::SortDown;
            QProxyStyle::drawPrimitive(element, &flipped, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void HeaderArrowStyle::install()
{
    static bool installed = false;
    // A call made before the application exists leaves the flag unset, so a later call can still
    // install the style.
    if (installed || !qApp)
        return;
    installed = true;
    // The application takes it over.
    QApplication::setStyle(new HeaderArrowStyle);
}
