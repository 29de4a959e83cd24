/*
 * Writes a database client's connection settings to an option file in a temporary folder and gives
 * its path as a command-line argument, so the password needn't stand on the command line. The
 * constructor does all the writing and sets the path last, so after any failure argument() ends at
 * the equals sign. The folder goes with the object, which must therefore outlive the client's
 * reading of the file.
 */
#include "clientoptionfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtDebug>

ClientOptionFile::ClientOptionFile(const QString &host, int port, const QString &user, const QString &password,
                                   const QString &socket)
    : m_dir(std::make_unique<QTemporaryDir>())
{
    // QTemporaryDir makes its folder owner-only.
    if (!m_dir->isValid()) {
        qWarning().noquote() << "ClientOptionFile - no temporary folder:" << m_dir->errorString();
        return;
    }
    const QString path = m_dir->filePath(QStringLiteral("client.cnf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning().noquote() << "ClientOptionFile - cannot write" << path;
        return;
    }
    // Narrowed to the owner before the password is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString text = QStringLiteral("[client]\n");
    if (!user.isEmpty())
        text += QStringLiteral("user=%1\n").arg(quoteValue(user));
    text += QStringLiteral("password=%1\n").arg(quoteValue(password));
    if (!host.isEmpty())
        text += QStringLiteral("host=%1\n").arg(quoteValue(host));
    if (port > 0)
        text += QStringLiteral("port=%1\n").arg(port);
    if (!socket.isEmpty())
        text += QStringLiteral("socket=%1\n").arg(quoteValue(socket));
    // A host name other than localhost goes over TCP; localhost with a port too.
    if (!host.isEmpty() && socket.isEmpty())
        text += QStringLiteral("protocol=TCP\n");
    if (f.write(text.toUtf8()) < 0 || !f.flush())
        return;
    m_path = path;
}

ClientOptionFile::~ClientOptionFile() = default;

QString ClientOptionFile::argument() const
{
    return QStringLiteral("--defaults-extra-file=") + m_path;
}

// Backslashes are doubled first; done later, that would also double the ones added for quotes and
// newlines. For example, a"b\c becomes "a\"b\\c".
QString ClientOptionFile::quoteValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char('"'), QLatin1String("\\\""));
    v.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + v + QLatin1Char('"');
}
