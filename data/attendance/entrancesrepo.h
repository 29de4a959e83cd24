#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// One passage record (a text line, or a photo file name with the photo) into inters_data.
class IEntrancesRepository
{
public:
    virtual bool importFile(const QString &path) = 0;
    virtual bool importText(const QString &text) = 0;
    virtual QString errorText() const { return m_errorText; }
    virtual void setAid(quint16 aid) { m_aid = aid; }

protected:
    QString m_errorText;
    quint16 m_aid = 0;
};

// Record form "yyyyMMddhhmmss-pid-iid-direction-" (lines) or with one more part, the
// extension, for photo files. Writes only for the people the administrator may see, and never
// into a day whose attendance is locked.
#define IEntrancesRepository_iid "IEntrancesRepository"
Q_DECLARE_INTERFACE(IEntrancesRepository, IEntrancesRepository_iid)

class EntrancesRepo : public QObject, public IEntrancesRepository
{
    Q_OBJECT
    Q_INTERFACES(IEntrancesRepository)
public:
    explicit EntrancesRepo(QObject *parent = nullptr);

    bool importFile(const QString &path) override;
    bool importText(const QString &text) override;
    // The uids (comma-separated) the administrator may see; records of anybody else are refused.
    void setAllowedPeople(const QString &uids);

private:
    bool checkFields(const QStringList &fields);
    bool write(const QByteArray &photo);

    QSet<uint> m_allowed;
    qint64 m_date = 0;
    uint m_pid = 0;
    uint m_iid = 0;
    int m_type = 0;
};
