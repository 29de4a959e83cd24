#pragma once

#include <QLabel>

// A one-line label whose text is cut with "…" where its column is narrower than the text; the
// whole text is then its tool tip. It asks the width of its whole text but makes do with less, so
// a long text (a name in a title bar) never widens the column it sits in. With `maxLines` above 1
// the text goes on that many lines, broken between its words, before it is cut.
class ElidedLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int maxLines READ maxLines WRITE setMaxLines)
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_full; }
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    // The whole text on up to `m_maxLines` lines within `room`, the last one cut where needed.
    QString broken(int room) const;
    QString m_full;
    QString m_ownTip;   // the tool tip while the text is whole
    QString m_shownTip; // the tool tip set last here
    int m_maxLines = 1;
};
