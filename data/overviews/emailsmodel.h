#pragma once

#include <QColor>
#include <QList>
#include <QSqlQueryModel>
#include <QStringList>

// The e-mail queue, newest first: mid, created, type, status, from, to, subject, sent, done,
// administrator, person, body, data. Coloured by status.
class EmailsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColMid, ColCreated, ColType, ColStatus, ColFrom, ColTo, ColSubject, ColSent, ColDone, ColAdmin,
                  ColPerson, ColBody, ColData };

    explicit EmailsModel(QObject *parent = nullptr);

    void setUid(uint uid) { m_uid = uid; }
    // Administrators above 1 see only the mails of their people.
    void setRestrictedAid(uint aid) { m_aid = aid; }
    // Applies only when start is not 0 and lies before end.
    void setPeriod(uint start, uint end);
    void refresh();

    // Parallel to the status letters N, S, R, E, B, Q.
    QList<QColor> statusColors() const { return m_colors; }
    QStringList statusTexts() const { return m_texts; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    uint m_uid = 0;
    uint m_aid = 0;
    uint m_start = 0;
    uint m_end = 0;
    QList<QColor> m_colors;
    QStringList m_texts;
};
