#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <QtGlobal>

class QSqlQuery;

// One row of `people` as a value.
struct PersonRecord
{
    quint32 uid = 0;
    quint32 pid = 0;
    QString pamId;
    QString title;
    QString name;
    QString surname;
    QString title2;
    QString phone;
    QString email;
    quint8 type = 0;
    quint32 begin = 0;
    quint32 end = 0;
    quint32 gid = 0;
    QString grpName;
    QString depart;
    QString description;
    bool admin = false;
    QString pass;
    QString card;
    bool status = false;
    bool alert = false;
    bool pan = false;
    qint32 lastCalc = 0;
    QByteArray photo;
    bool access = false;
    quint32 did = 0;
    quint32 present = 0;
    qint32 saldo = 0;
    quint32 calc = 0;
    qint32 wta = 0;
    quint32 bid = 0;
    quint32 rsBegin = 0;
    quint32 rsEnd = 0;
    QString rsText;
    quint32 created = 0;
    quint32 creator = 0;
    quint32 edited = 0;
    quint32 editor = 0;
    QString authstr;
    qint32 calendarID = 0;
    quint16 tom = 0;

    PersonRecord() = default;
    explicit PersonRecord(const QSqlQuery &query);
    explicit PersonRecord(const QVariantHash &values);
    // Keys compare exactly; `calendarID` is never taken from a hash.
    static PersonRecord fromHash(const QVariantHash &values) { return PersonRecord(values); }

    // The value to bind for a column; 0 becomes NULL for the optional links and times,
    // unknown names give an invalid value.
    QVariant value(const QString &field) const;

    // SQL value term for `authstr` and the value bound to it (invalid when nothing is bound):
    // NULL without a password, the stored hash written back, or PASSWORD() of a new one.
    struct AuthTerm
    {
        QString term;
        QVariant bound;
    };
    AuthTerm authstrSqlValue(const QString &placeholder = QStringLiteral(":authstr")) const;
    // The same rule under its other name.
    AuthTerm authstrExpression(const QString &placeholder = QStringLiteral(":authstr")) const
    {
        return authstrSqlValue(placeholder);
    }
};
