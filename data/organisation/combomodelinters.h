#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

// Interruption types for choice lists: "[shortcut] name", iid, name, aliasWork, request, durat,
// ordered by iid; optionally a leading "- všetky -" row with iid 0, then with a unionOrder column
// (0 for that row, 1 for the types) before request.
class ComboModelInters : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ComboModelInters(bool withAllRow, QObject *parent = nullptr);

    // The next refresh lists only the types that cannot be requested.
    void setNoRequest(bool noRequest) { m_noRequest = noRequest; }
    // The next refresh lists only the types that can be requested.
    void setRequestOnly(bool onlyRequest) { m_onlyRequest = onlyRequest; }
    // The connection of refresh(); the program's default connection unless set.
    void setDB(const QSqlDatabase &db) { m_db = db; }
    // The next refresh leads with the all-row, or not; its text ("- všetky -" unless set).
    void setWithAllRow(bool with) { m_withAllRow = with; }
    void setAllText(const QString &text) { m_allText = text; }
    void refresh();
    // The first row of the type, -1 when not listed.
    int rowOfIid(uint iid) const;

private:
    bool m_withAllRow;
    QString m_allText;
    QSqlDatabase m_db;
    bool m_noRequest = false;
    bool m_onlyRequest = false;
};
