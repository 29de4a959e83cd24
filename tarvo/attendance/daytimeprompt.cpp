/*
 * Turns a clock time typed for a day into Unix time and settles the two cases a clock change
 * brings: the skipped hour needs a notice, the repeated one a question. dayClockShift only
 * compares UTC offsets and asks nothing.
 */
#include "daytimeprompt.h"

#include "timehelpers.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDateTime>

int dayClockShift(uint time)
{
    // Where noon runs at UTC+2 after a spring change and midnight ran at UTC+1, this gives 7200 -
    // 3600 = 3600.
    return QDateTime::fromSecsSinceEpoch(time).offsetFromUtc()
           - QDateTime::fromSecsSinceEpoch(tsDayStart(time)).offsetFromUtc();
}

qint64 typedDayTime(QWidget *parent, qint64 dayStart, qint64 secsOfDay)
{
    bool skipped = false;
    const qint64 t = tsFromWallClock(dayStart, secsOfDay, false, &skipped);
    if (skipped) {
        UiServices::information(parent, QCoreApplication::translate("DialogAttenEditEntDnd", "Neexistujúci čas"),
                                QCoreApplication::translate("DialogAttenEditEntDnd",
                                                            "Zvolili ste čas kde prebieha posun času, prerušenie bude "
                                                            "posunuté o hodinu dopredu."));
        return t;
    }
    if (!isDoubledHour(t))
        return t;
    // "Letný" (Yes): the first, summer-time occurrence; "Zimný" (No): the second, winter-time one.
    const auto answer = UiServices::instance()->message(
        parent, QMessageBox::Warning, QCoreApplication::translate("DialogAttenEditEntDnd", "Zdvojený čas"),
        QCoreApplication::translate("DialogAttenEditEntDnd", "V tomto čase sa prekrýva zimný a letný čas, želáte si "
                                                             "zapísať čas ako letný (starý) alebo zimný (nový)?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
        {{QMessageBox::Yes, QCoreApplication::translate("DialogAttenEditEntDnd", "Letný")},
         {QMessageBox::No, QCoreApplication::translate("DialogAttenEditEntDnd", "Zimný")}});
    // Here `t` stands for the first occurrence and the second comes 3600 seconds later; any answer
    // other than No keeps the first.
    return answer == QMessageBox::No ? t + 3600 : t;
}
