// A record source library for the data-source tests: records are the lines of the data handed
// to it, fields are "line" and "length".
#include <QObject>
#include <QStringList>

class TestSource : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void loadXML(const QString &xml) { templateSize = int(xml.size()); }
    Q_INVOKABLE void setDataStr(const QString &data) { lines = data.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    Q_INVOKABLE void setDataFile(const QString &file) { lines = QStringList{QStringLiteral("file:") + file}; }
    Q_INVOKABLE int getRecordCount(const QString &alias) { return alias == QLatin1String("all") ? int(lines.size()) : 0; }
    Q_INVOKABLE QString getValue(const QString &field, int recNo)
    {
        if (recNo < 0 || recNo >= lines.size())
            return QString();
        if (field == QLatin1String("line"))
            return lines.at(recNo);
        if (field == QLatin1String("length"))
            return QString::number(lines.at(recNo).size());
        return QString();
    }

    QStringList lines;
    int templateSize = 0;
};

extern "C" Q_DECL_EXPORT QObject *getHandle()
{
    static TestSource source;
    return &source;
}

#include "dssource.moc"
