#pragma once

#include <QLabel>

// A label that keeps its text on one line where there is room and wraps it onto more lines where
// its column is narrower (a caption beside a field in a narrow window).
class WrapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrapLabel(QWidget *parent = nullptr);
    explicit WrapLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
};
