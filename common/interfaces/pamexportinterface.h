#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantHash>
#include <QWidget>
#include <QtPlugin>

#include <functional>

// The options page a payroll export plug-in may offer; the host stores `options` unread.
class PamOptionsWidget : public QWidget
{
public:
    using QWidget::QWidget;
    virtual QVariantHash getOptions() const { return options; }
    virtual void setOptions(const QVariantHash &values) { options = values; }

    QVariantHash options;
    // Set by the host's settings dialog: whether the administrator may change shared data (full
    // rights, normal mode; the page's own writes are otherwise unchecked), and how an information
    // message is shown (the host's message services, so that a box never bypasses them).
    bool mayWriteShared = false;
    std::function<void(QWidget *parent, const QString &title, const QString &text)> showInformation;
};

// The interface of every payroll export plug-in: one configured export per makeExport call,
// run in the caller's thread. Result < 0 failure ("errorString"), 0 nothing exported, > 0
// the number of records written.
class PamExportInterface
{
public:
    virtual ~PamExportInterface() = default;
    virtual int makeExport(const QVariantHash &input, QVariantHash *output) = 0;
    virtual void setDatabase(const QSqlDatabase &db) { database = db; }
    virtual QVariantHash getOptionsData() const = 0;
    virtual PamOptionsWidget *getOptionsWidget() const { return nullptr; }
    virtual QString getType() const = 0;
    virtual QString getVersion() const = 0;

    quint8 debug = 0;
    QSqlDatabase database;
};

#define PamExportInterface_iid "com.zelvano.tarvo.PamExportInterface"
Q_DECLARE_INTERFACE(PamExportInterface, PamExportInterface_iid)
