#include "framepam.h"

#include <QSqlQuery>

void Framepam::exportPerson(const QVariantHash &in, uint uid)
{
    exportWorkDaily(in, uid);
    exportPNOCRspans(in, uid);
    exportWorkSummary(in, uid);
}

int Framepam::createFiles(const QVariantHash &in, QVariantHash &out)
{
    const QHash<QString, QString> names = namesByNumber();
    PamOutputFile file;
    QSqlQuery q(ldb);
    q.exec(QStringLiteral("SELECT item0, item1, item2, item3, item4, item5, item6 FROM export ORDER BY id"));
    int records = 0;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << q.value(i).toString();
        // The export number is the first field of the daily and span records, the third of the
        // month's record; every line ends with the person's name.
        const QString person = names.value(fields.at(0), names.value(fields.at(2)));
        file.addLine(fields.join(QLatin1Char(';')) + QLatin1Char(';') + person, person);
        ++records;
    }
    return writeOutputFile(in, out, fileName, file, records);
}
