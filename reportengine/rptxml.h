#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QObject>

// Adapts a report template in memory: adds label fields to a band row by row, each placed like
// one model field and styled like another.
class RptXml : public QObject
{
    Q_OBJECT
public:
    explicit RptXml(const QString &fileName, QObject *parent = nullptr);
    // Works in place on this <Report> element (of any document).
    explicit RptXml(const QDomElement &report, QObject *parent = nullptr);

    void SetActiveBand(const QString &bandName, int pageNo);
    QDomElement fieldByName(const QString &name) const;
    void setFieldsPrinting(const QStringList &names, bool printing);
    void writeRptField(int row, const QString &positionModel, const QString &styleModel, const QString &value);

    QDomDocument document;
    QString fileName;
    QDomElement band;
    QList<QDomElement> fields;

private:
    QDomElement m_report;
};
