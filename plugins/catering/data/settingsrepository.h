/*
 * Gives typed access to a few integer settings and free access to any key of the same table.
 */
#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// Catering settings of `vars`: "cat_activeDays", "cat_shownWeeks", "cat_orderLimit",
// "cat_orderLimitEnabled", and generic key operations.
class SettingsRepository : public QObject
{
    Q_OBJECT
public:
    explicit SettingsRepository(const QSqlDatabase &db, QObject *parent = nullptr);

public slots:
    int loadCheckState();
    bool setCheckState(int checkstate);
    int loadShownWeeks();
    bool setShownWeeks(int shownWeeks);
    int loadOrderLimit();
    bool setOrderLimit(int orderLimit);
    // Returns the number of items changed, or -1 on failure.
    int removeAllOrderableLimits();

    QVariant variableGet(const QString &key, const QVariant &defaultValue);
    QVariant variableGet(const QString &key) { return variableGet(key, QVariant()); }
    QVariantMap variableGetMultiple(const QStringList &list);
    // Takes plain text to look for within the names, not a ready LIKE pattern.
    QVariantMap variableGetMultiple(const QString &pattern);
    bool variableSet(const QString &key, const QVariant &value);
    // The entries are written one by one, so some may be stored although the result is false.
    bool variableSetMultiple(const QVariantMap &data);
    bool variableDel(const QString &key, bool asPattern);
    bool variableDel(const QString &key) { return variableDel(key, false); }

public:
    // "%text%" with "%", "_" and "!" of the text taken literally (escape "!").
    static QString containsPattern(const QString &text);

private:
    // The key must match the stored name exactly, including case; the label only identifies the
    // caller in failure reports.
    int loadInt(const char *key, int defaultValue, const char *label);
    bool setInt(const char *key, int value, const char *label);
    QSqlDatabase m_db;
};
