/*
 * Lists the administrator accounts for a table view and replaces raw values where they are
 * displayed: the status becomes a word, the password and the token become asterisks, and deleted
 * accounts are struck out. refresh() runs the query with the stored filter and then sets the
 * captions through retranslate(), which can also be called alone after a language change.
 */
#include "adminsmodel.h"

#include <QFont>
#include <QSqlError>
#include <QSqlRecord>
#include <QtDebug>

AdminsModel::AdminsModel(QObject *parent) : QSqlQueryModel(parent) {}

QString AdminsModel::statusText(int status)
{
    switch (status) {
    case 0: return tr("blokovaný");
    case 1: return tr("len zobraziť");
    case 2: return tr("plný");
    default: return QStringLiteral("?");
    }
}

void AdminsModel::refresh()
{
    QString where = QStringLiteral("WHERE aid > 0");
    // A negative filter adds no condition, so deleted and other accounts come together.
    if (m_deleted >= 0)
        where += QStringLiteral(" AND del = %1").arg(m_deleted > 0 ? 1 : 0);
    // data() and retranslate() rely on these positions: 4 pass, 5 status, 9 apiToken.
    setQuery(QStringLiteral("SELECT aid, login, name, mail, pass, status, IF(aid < 2, 65535, perms) AS perms, "
                            "personalNumber, del, apiToken FROM admins %1 ORDER BY aid;").arg(where));
    if (lastError().isValid())
        qCritical().noquote() << "AdminsModel::refresh():" << lastError().text();
    retranslate();
}

void AdminsModel::retranslate()
{
    const QList<QPair<int, QString>> headers = {{0, tr("ID")},    {1, tr("Login")},   {2, tr("Meno")},
                                                {3, tr("E-mail")}, {4, tr("Heslo")}, {5, tr("Prístup")},
                                                {9, tr("Token")}};
    // QSqlQueryModel falls back to the EditRole caption when none is set for display.
    for (const auto &h : headers)
        setHeaderData(h.first, Qt::Horizontal, h.second, Qt::EditRole);
}

QVariant AdminsModel::data(const QModelIndex &index, int role) const
{
    const QVariant v = QSqlQueryModel::data(index, role);
    if (role == Qt::DisplayRole && v.isValid()) {
        switch (index.column()) {
        case 5:
            return statusText(record(index.row()).value(QStringLiteral("status")).toInt());
        case 9:
            return QStringLiteral("**********");
        case 4:
            // A NULL column arrives as a valid but null QVariant, so it passes the check above and
            // can be told apart here.
            return v.isNull() ? tr("bez hesla") : QStringLiteral("**********");
        default:
            return v;
        }
    }
    if (role == Qt::FontRole && record(index.row()).value(QStringLiteral("del")).toBool()) {
        // The base model normally supplies no font, so the strike-out starts from the default one.
        QFont f = v.isValid() ? v.value<QFont>() : QFont();
        f.setStrikeOut(true);
        return f;
    }
    return v;
}
