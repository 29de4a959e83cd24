#pragma once

#include <QObject>
#include <QSet>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QWidget;
struct DataSetInfo;

// The rows of a presence list (the presence proxy, in its order) printed, saved as a PDF file or
// exported to a workbook. One object serves one print or export.
class PrintPresence : public QObject
{
    Q_OBJECT
public:
    // `total`: the number of employed people, printed beside the count of rows.
    PrintPresence(QAbstractItemModel *model, quint32 total, QWidget *parentWidget, QObject *parent = nullptr);

    void setAbsent(bool absent) { m_absent = absent; }
    void setGroupName(const QString &name) { m_groupName = name; }
    bool useXlsx() const { return m_useXlsx; }

    // The workbook export, a PDF file or the print preview.
    void run(bool toXls, bool toPdf);
    // To the print preview, or to a PDF file chosen by the user.
    void print(bool toPdf);
    // To a workbook chosen by the user: XLSX or XLS by the setting, the file's suffix decides.
    void exportXls();
    // The workbook without dialogs; XLSX when `xlsx`. False when it cannot be saved.
    bool writeWorkbook(const QString &fileName, bool xlsx) const;

public slots:
    void rptPresentPeople_SetValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void rpt_setDSInfo(DataSetInfo &dsInfo);

private:
    QString cell(int row, int column) const;

    QAbstractItemModel *m_model;
    quint32 m_total;
    QPointer<QWidget> m_parentWidget;
    QString m_groupName;
    bool m_absent = false;
    int m_recordCount = 0;
    bool m_useXlsx = true;
};
