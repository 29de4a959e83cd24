#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;

// Connection options for the client programs in an owner-only file inside an owner-only
// temporary folder; the password never reaches a command line. Removed with the object.
class ClientOptionFile
{
public:
    ClientOptionFile(const QString &host, int port, const QString &user, const QString &password,
                     const QString &socket = QString());
    ~ClientOptionFile();

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The first argument of a client program: "--defaults-extra-file=<path>".
    QString argument() const;

    // A value of an option file, double-quoted with "\" and "\"" escaped.
    static QString quoteValue(const QString &value);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};
