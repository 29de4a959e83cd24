#pragma once

#include <QLabel>

// A one-line label whose text is cut with "…" where its column is narrower than the text; the
// whole text is then its tool tip. It asks the width of its whole text but makes do with less, so
// a long text (a name in a title bar) never widens the column it sits in.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    QString m_full;
};
