#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>

class QTabWidget;

// Keeps a tab widget's captions whole: the full captions while they all fit beside each other,
// else the compact ones; the full caption is always the tab's tool tip. No caption is elided or
// pushed behind the scroll arrows on a narrow screen.
class TabCaptions : public QObject
{
public:
    explicit TabCaptions(QTabWidget *tabs);

    void setCaption(int index, const QString &full, const QString &compact);
    bool compact() const { return m_compact; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QTabWidget *m_tabs;
    QHash<int, QPair<QString, QString>> m_captions;
    bool m_compact = false;
    bool m_applying = false;
};
