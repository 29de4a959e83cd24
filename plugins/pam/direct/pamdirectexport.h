#pragma once

#include "pamexportinterface.h"
#include "verinfointerface.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QTranslator>

#include <memory>

// Base of the payroll plug-ins that query the central database without staging it.
class PamDirectExport : public QObject, public PamExportInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    explicit PamDirectExport(QObject *parent = nullptr);

    QMap<QString, QString> getVerInfo() const override;

    // Texts of the plug-in's options widget in the program's language (":/<type>/<type>_<lng>.qm").
    void loadTranslation() const;

    // Codes or payroll ids that hold the file's separator, as the error text of the run ("" when
    // none does).
    static QString separatorError(const QString &separator, const QStringList &codes, const QHash<QString, QString> &ids);

    // Whether the output file can be opened for writing. A file the check had to create is removed
    // again: left empty by a run that failed later, it passed for a month with no hours.
    static bool outputWritable(const QString &path);

protected:
    virtual QString ostrelType() const = 0;
    QSqlDatabase central() const;

    bool allPeople = false;
    QVariantHash options;

private:
    mutable std::unique_ptr<QTranslator> m_translator;
};
