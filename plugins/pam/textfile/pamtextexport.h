#pragma once

#include "paminlineexport.h"

#include <QSqlQuery>
#include <QStringList>

// The text-file payroll plug-ins: each record goes into the export table field by field, a value
// that would shift the file's columns stops the run with the person and the value named, and
// the file is the export table read back in the format's order, one line per row, in the
// system code page with CR LF.
class PamTextExport : public PamInlineExport
{
    Q_OBJECT

public:
    explicit PamTextExport(QObject *parent = nullptr);

    // Two decimals with a point, whatever the locale.
    static QString fixed2(double value);
    // As the C library's "%g" writes it: six significant digits, no trailing zeros, a point
    // whatever the locale (90.5, 480, 0.0166667, 1e+06).
    static QString general(double value);
    // `value` padded with blanks to `width`, on the right when `left`; a longer value stays whole.
    static QString padded(const QString &value, int width, bool left);

protected:
    // Stores one record; the fields keep any character (no splitting at ";").
    void store(const QStringList &fields);
    // False, and the run stops with an error naming the current person, when `value` holds
    // `separator`; `what` says which value it is.
    bool fieldFree(const QString &value, const QString &separator, const QString &what);
    // False, and the run stops, when `value` is longer than its fixed-width field.
    bool fieldFits(const QString &value, int width, const QString &what);
    // "Priezvisko Meno (ID)" of the person being exported.
    QString currentPerson();

    // The records of one person (the frame has set exportNumber).
    virtual void buildRecords(const QVariantHash &in, uint uid) = 0;
    void exportPerson(const QVariantHash &in, uint uid) final;

    // The export table in the file's order.
    virtual QString readBackSql() const = 0;
    // The line of one row of that read.
    virtual QString lineOf(const QSqlQuery &row) const = 0;
    // The first line of the file, "" for none.
    virtual QString headerLine() const { return QString(); }
    // Column of the read (after the id column) that holds the payroll id (for naming people whose characters the
    // code page lacks).
    virtual int idColumn() const { return 1; }

    bool writeContent(QByteArray &content, int &count, QStringList &notes, QString &error) override;

private:
    uint m_personUid = 0;
};
