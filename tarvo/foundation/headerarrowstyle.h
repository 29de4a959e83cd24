#pragma once

#include <QProxyStyle>

// The program's style: the application's own, with sort arrows that point up while a column
// sorts ascending and down while it sorts descending (the platform style draws them the other
// way round). Drawn by the style, not the skin, so no header label loses the arrow's room.
class HeaderArrowStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Makes it the application's style, once for the process (a skin set afterwards draws over it).
    static void install();
};
