#pragma once

#include <QCheckBox>

// A check box whose text wraps onto more lines where its row is narrower than the text, the box
// beside the first line; a click anywhere on it toggles it.
class WrapCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrapCheckBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int textLeft() const;
    QRect textRect(int width) const;
};
