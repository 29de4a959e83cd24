#include "vouchers.h"

#include "closuresheets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FormDochUzavierka", text);
}

} // namespace

int Vouchers::roundVouchers(double value)
{
    return int(std::round(value));
}

int Vouchers::load(const QList<Person> &people)
{
    m_pages.clear();
    QHash<uint, int> kinds;
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT uid, tom FROM people"))) {
        while (q.next())
            kinds.insert(q.value(0).toUInt(), q.value(1).toInt());
    } else {
        qWarning("FormDochUzavierka::loadPrintDataVouchers() ERROR: %s", qPrintable(q.lastError().text()));
    }
    if (people.isEmpty())
        qWarning("FormDochUzavierka::loadPrintDataVouchers() ERROR proxyModelRows = 0 !");
    QList<QVariantMap> records;
    m_total = 0;
    for (const Person &p : people) {
        const int count = roundVouchers(p.vouchers);
        records.append({{QStringLiteral("id"), p.id},
                        {QStringLiteral("name"), p.name},
                        {QStringLiteral("vouchers"), count},
                        {QStringLiteral("tom"), kinds.value(p.uid, 0)}});
        m_total += count;
    }
    m_pages.append(records);
    m_count = int(records.size());
    return m_count;
}

void Vouchers::value(int recNo, const QString &name, QVariant &value, int page) const
{
    static const QHash<QString, const char *> texts{
        {QStringLiteral("strMonth"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Stravné jednotky za mesiac")},
        {QStringLiteral("strId"), QT_TRANSLATE_NOOP("FormDochUzavierka", "ID")},
        {QStringLiteral("strName"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Meno")},
        {QStringLiteral("strNumVouchers"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Počet")},
        {QStringLiteral("strTypSJ"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Typ SJ")},
        {QStringLiteral("strSign"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Podpis")},
        {QStringLiteral("strSumVouchers"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Spolu")},
        {QStringLiteral("strPrinted"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Vytlačené")},
        {QStringLiteral("strPager"), QT_TRANSLATE_NOOP("FormDochUzavierka", "Strana")},
    };
    if (name == QLatin1String("month"))
        value = month;
    else if (name == QLatin1String("group"))
        value = group;
    else if (name == QLatin1String("company"))
        value = company;
    else if (name == QLatin1String("numEmploees"))
        value = m_count;
    else if (name == QLatin1String("sumVouchers"))
        value = m_total;
    else if (texts.contains(name))
        value = tr(texts.value(name));
    if (page < 0 || page >= m_pages.size()) {
        qWarning("FormDochUzavierka::rptVouchers_SetValue() ERROR page is bigger...! RETURN");
        return;
    }
    if (recNo < 0 || recNo >= m_pages.at(page).size())
        return;
    const QVariantMap &rec = m_pages.at(page).at(recNo);
    if (name == QLatin1String("id") || name == QLatin1String("name") || name == QLatin1String("vouchers")) {
        value = rec.value(name);
    } else if (name == QLatin1String("tom")) {
        const int kind = rec.value(name).toInt();
        value = kind == 0 ? tr("SL") : kind == 1 ? tr("príspevok") : QString();
    }
}

bool Vouchers::writeWorkbook(const QString &fileName, bool useXlsx, QString *error) const
{
    const auto text = [this](const QString &name, int recNo = 0) {
        QVariant v = QString();
        value(recNo, name, v, 0);
        return v.toString();
    };
    auto book = ClosureSheets::createBook(fileName, useXlsx);
    sheets::Sheet *sheet = book->addSheet(ClosureSheets::sheetName(*book, tr("Tarvo - Export stravných lístkov")));
    if (!sheet) {
        if (error)
            *error = book->errorMessage();
        return false;
    }
    const sheets::Color blue = sheets::Book::colorPack(0, 173, 239);
    const sheets::Color light = sheets::Book::colorPack(250, 250, 250);
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(false);
    sheet->setLandscape(true);
    sheet->setPaper(9);
    for (auto set : {&sheets::Sheet::setMarginLeft, &sheets::Sheet::setMarginRight, &sheets::Sheet::setMarginTop,
                     &sheets::Sheet::setMarginBottom})
        (sheet->*set)(0.1968);
    sheet->setPrintFit(1, 0);
    const auto font = [&book](int size, bool bold, sheets::Color color) {
        sheets::Font *f = book->addFont();
        f->setSize(size);
        f->setBold(bold);
        f->setColor(color);
        return f;
    };
    const auto format = [&book](sheets::Font *f, sheets::AlignH h, sheets::AlignV v) {
        sheets::Format *fmt = book->addFormat();
        fmt->setFont(f);
        fmt->setAlignH(h);
        fmt->setAlignV(v);
        return fmt;
    };
    sheets::Format *title = format(font(15, true, sheets::COLOR_WHITE), sheets::ALIGNH_LEFT, sheets::ALIGNV_CENTER);
    title->setFillPattern(sheets::FILLPATTERN_SOLID);
    title->setPatternForegroundColor(blue);
    title->setWrap();
    sheets::Format *titleRight = book->addFormat(title);
    titleRight->setAlignH(sheets::ALIGNH_RIGHT);
    sheets::Format *groupFmt = format(font(12, false, sheets::COLOR_GRAY80), sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
    sheets::Format *rule = book->addFormat();
    rule->setBorderTop();
    rule->setBorderTopColor(blue);
    rule->setBorderBottom();
    rule->setBorderBottomColor(light);
    sheets::Format *note = format(font(8, false, sheets::COLOR_NONE), sheets::ALIGNH_LEFT, sheets::ALIGNV_TOP);
    note->setWrap();
    sheets::Format *head = format(font(8, false, sheets::COLOR_WHITE), sheets::ALIGNH_CENTER, sheets::ALIGNV_CENTER);
    head->setBorder();
    head->setBorderColor(light);
    head->setFillPattern(sheets::FILLPATTERN_SOLID);
    head->setPatternForegroundColor(blue);
    head->setWrap();
    sheets::Format *headLeft = book->addFormat(head);
    headLeft->setAlignH(sheets::ALIGNH_LEFT);
    sheets::Format *cell = format(font(8, false, sheets::COLOR_NONE), sheets::ALIGNH_CENTER, sheets::ALIGNV_CENTER);
    cell->setBorder();
    cell->setBorderColor(sheets::COLOR_GRAY25);
    cell->setWrap();
    sheets::Format *cellLeft = book->addFormat(cell);
    cellLeft->setAlignH(sheets::ALIGNH_LEFT);
    sheets::Format *total = format(font(12, true, sheets::COLOR_NONE), sheets::ALIGNH_RIGHT, sheets::ALIGNV_CENTER);
    sheets::Format *banner = format(font(9, false, sheets::COLOR_GRAY50), sheets::ALIGNH_GENERAL, sheets::ALIGNV_CENTER);
    sheets::Format *bannerRight = book->addFormat(banner);
    bannerRight->setAlignH(sheets::ALIGNH_RIGHT);

    sheet->setCol(1, 1, 24);
    sheet->setCol(4, 4, 18);
    sheet->setRow(2, 7);
    sheet->setRow(4, 9);
    sheet->setRow(7, 6);
    sheet->setRow(8, 25);
    sheet->setRow(9, 18);
    const auto merged = [sheet](int r1, int r2, int c1, int c2, const QString &value, sheets::Format *fmt) {
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                sheet->writeStr(r, c, QString(), fmt);
        sheet->writeStr(r1, c1, value, fmt);
        sheet->setMerge(r1, r2, c1, c2);
    };
    const auto ruleRow = [&](int row) {
        for (int c = 0; c <= 18; ++c)
            sheet->writeStr(row, c, QStringLiteral(" "), rule);
        sheet->setMerge(row, row, 0, 18);
    };
    merged(0, 1, 0, 12, tr("Stravné jednotky za mesiac: ") + text(QStringLiteral("month")), title);
    merged(0, 1, 13, 18, text(QStringLiteral("company")), titleRight);
    const int groupIcon = book->addPicture(QStringLiteral(":/images/sidebar/groups2.png"));
    if (groupIcon >= 0)
        sheet->setPicture(5, 0, groupIcon, 1.0);
    sheet->setMerge(5, 6, 0, 0);
    merged(5, 6, 1, 18, text(QStringLiteral("group")), groupFmt);
    ruleRow(7);
    for (int c = 0; c <= 18; ++c)
        sheet->writeBlank(8, c, note);
    sheet->setMerge(8, 8, 0, 18);
    sheet->writeStr(9, 0, QStringLiteral("ID"), head);
    int c = 1;
    for (const char *name : {"strName", "strNumVouchers", "strTypSJ", "strSign"})
        sheet->writeStr(9, c++, text(QLatin1String(name)), headLeft);
    const int n = m_pages.isEmpty() ? 0 : int(m_pages.first().size());
    for (int r = 0; r < n; ++r) {
        sheet->writeStr(10 + r, 0, text(QStringLiteral("id"), r), cell);
        sheet->writeStr(10 + r, 1, text(QStringLiteral("name"), r), cellLeft);
        QVariant count;
        value(r, QStringLiteral("vouchers"), count, 0);
        sheet->writeNum(10 + r, 2, count.toDouble(), cell);
        sheet->writeStr(10 + r, 3, text(QStringLiteral("tom"), r), cell);
        sheet->writeBlank(10 + r, 4, cell);
    }
    const int e = 10 + n;
    merged(e + 2, e + 2, 10, 18,
           text(QStringLiteral("strSumVouchers")) + QStringLiteral(": ") + tr("zamestnancov ")
               + text(QStringLiteral("numEmploees")) + QStringLiteral(" / ") + tr("SJ ") + text(QStringLiteral("sumVouchers")),
           total);
    ruleRow(e + 5);
    sheet->setRow(e + 6, 25);
    const int logo = book->addPicture(QStringLiteral(":/images/32x32_2.png"));
    if (logo >= 0)
        sheet->setPicture(e + 6, 0, logo, 1.0);
    merged(e + 6, e + 6, 1, 7, QStringLiteral("Zelvano Tarvo"), banner);
    merged(e + 6, e + 6, 8, 18,
           text(QStringLiteral("strPrinted")) + QStringLiteral(": ")
               + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
           bannerRight);
    sheet->setPrintRepeatRows(0, 9);
    sheet->setFooter(QStringLiteral("&C &9 %1 &P / &N").arg(text(QStringLiteral("strPager"))), 0.0);
    const bool ok = book->save(fileName);
    if (!ok && error)
        *error = book->errorMessage();
    return ok;
}
