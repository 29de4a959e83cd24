// The web clock-in: interruption buttons, the camera form, the write, the check panel and the
// withdrawal of the employee's own web passage.
#include "webworker.h"

#include "timehelpers.h"

#include "webcommon.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>

#include <cmath>

namespace {
// The limit applies to the decoded photo, not to its base64 text. A photo of exactly 65535 bytes
// is still stored as it came.
constexpr int maxPhotoBytes = 65535;
// The floor is itself tried: from 85 in steps of 5 the last quality used is 10, which makes at
// most 16 encodings of one photo.
constexpr int lowestQuality = 10;
}

// Gate for the clock-in pages. On false the alert and the error body are already set, so the
// caller only has to stop; on true only the title is filled and the body is left to the page's own
// method.
bool WebWorker::clockInOpen()
{
    tplValues.insert(QStringLiteral("title"), t("Zápis dochádzky"));
    // Only an employee writes his own passages through the web terminal: a passage written here
    // is stored as the person's own (no administrator, his photo), which an administrator's
    // browser must not fake.
    if (session.isAdmin) {
        tplValues.insert(QStringLiteral("page-description"), t("Neoprávnený prístup"));
        addAlert(t("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return false;
    }
    // The terminal is looked up only while its ID is still zero. The interruption list, the insert
    // and the withdrawal all bind terminalId, so it must be known before any of them runs.
    if (!terminalId && !dbLoadTerminalID()) {
        addAlert(t("Nepodarilo sa zistiť ID terminálu!"), QStringLiteral("info"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(500));
        return false;
    }
    if (!dbCheckPerson(currentUid)) {
        addAlert(t("Zamestnanec %1 nemá povolený zápis dochádzky cez Tarvo Web!").arg(Web::esc(personFullName(person))),
                 QStringLiteral("warning"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return false;
    }
    return true;
}

void WebWorker::clockInList()
{
    tplValues.insert(QStringLiteral("page-description"), t("Vyberte prerušenie"));
    tplValues.insert(QStringLiteral("body"), htmlInterruptsList());
}

// Checks the posted values, takes one write from the day's budget, then stores the passage.
// Success sets only a redirect to the check page, so reloading that page shows the passage and
// does not post it again. When the budget or the insert fails, the camera form for the same
// interruption is built again.
void WebWorker::clockInPost()
{
    bool ok = false;
    // toUInt() gives 0 with ok false for a missing or non-numeric value, and a plain 0 is refused
    // too, so dbCheckInter() is asked only about a real number.
    const uint iid = postData.value(QStringLiteral("iid")).toUInt(&ok);
    if (method != QLatin1String("POST") || !ok || !iid || !dbCheckInter(iid)) {
        addAlert(t("Neplatné prerušenie!"), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return;
    }
    // 0 is a departure and 1 an arrival, as htmlDisplayEntrance() words them. The form starts with
    // an empty type, which does not parse, so a form sent before a direction was chosen is refused
    // here.
    const uint type = postData.value(QStringLiteral("type")).toUInt(&ok);
    if (!ok || type > 1) {
        addAlert(t("Neplatný typ prístupu!"), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return;
    }
    // The write is taken before the insert and given back below if the insert fails. A return
    // added between the two must give it back as well, or the employee loses a write for nothing.
    if (!WriteBudget::instance().take(tenantToken, currentUid, WriteBudget::Passage, nowSecs())) {
        addAlert(t("Bol dosiahnutý denný limit zápisov - skúste to znova neskôr!"), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("page-description"), t("Zapíšte prístup"));
        tplValues.insert(QStringLiteral("body"), htmlEntrance(iid));
        return;
    }
    // A coordinate that is no finite number within its range is dropped and the passage stored
    // (nan refused the passage, 999 was stored): the position is a help, the passage the person's.
    const auto coordinate = [this](const char *name, double limit) {
        bool valid = false;
        const double value = postData.value(QLatin1String(name)).toDouble(&valid);
        return valid && std::isfinite(value) && std::fabs(value) <= limit ? value : qQNaN();
    };
    // The photo is cut from the raw request body, while the other fields come from the parsed
    // postData.
    const uint id = dbAddEntrance(iid, type, coordinate("latitude", 90), coordinate("longitude", 180),
                                  Web::rawFormValue(formBody, "img_data"));
    // dbAddEntrance() returns 0 for a failed insert, so 0 can never stand for a stored passage.
    if (id) {
        redirectTo = QStringLiteral("/tarvo/attendance/write/check/%1").arg(id);
        return;
    }
    // Only a stored passage uses one of the day's writes.
    WriteBudget::instance().giveBack(tenantToken, currentUid, WriteBudget::Passage);
    addAlert(t("Prístup sa nepodarilo zapísať!"), QStringLiteral("error"));
    tplValues.insert(QStringLiteral("page-description"), t("Zapíšte prístup"));
    tplValues.insert(QStringLiteral("body"), htmlEntrance(iid));
}

// Shows the camera form for the interruption picked in the list. Nothing is written here, and the
// interruption is checked again when the form is posted.
void WebWorker::clockInForm()
{
    bool ok = false;
    // Path parts count from zero: in tarvo/attendance/write/7 the 7 is part 3. A missing part
    // gives an empty string, which fails to parse and ends in the error branch.
    const uint iid = parts.value(3).toUInt(&ok);
    if (ok && iid && dbCheckInter(iid)) {
        tplValues.insert(QStringLiteral("page-description"), t("Zapíšte prístup"));
        tplValues.insert(QStringLiteral("body"), htmlEntrance(iid));
    } else {
        addAlert(t("Neplatné prerušenie!"), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
    }
}

// Target of the redirect after a stored passage. The ID is part 4 here, because "check" stands
// before it in the path, and an unreadable ID is passed on as 0.
void WebWorker::clockInShown()
{
    bool ok = false;
    const uint id = parts.value(4).toUInt(&ok);
    tplValues.insert(QStringLiteral("page-description"), t("Kontrola zapísaného prístupu"));
    tplValues.insert(QStringLiteral("body"), htmlDisplayEntrance(ok ? id : 0));
}

// Withdraws one passage and shows the outcome with a link back to the list. The link on the check
// panel arrives as a GET, so the token is read from the query item t; a POST brings it in the
// field csrf.
void WebWorker::clockInWithdraw()
{
    bool ok = false;
    const uint id = parts.value(4).toUInt(&ok);
    tplValues.insert(QStringLiteral("page-description"), t("Zmazanie prístupu"));
    // The withdrawal link carries the session's form token.
    const QString given = method == QLatin1String("POST") ? postData.value(QStringLiteral("csrf"))
                                                          : QUrlQuery(requestUrl).queryItemValue(QStringLiteral("t"));
    // The token is compared before the database is touched. A GET that changes data needs this,
    // since otherwise a link opened from another page would be enough to delete a passage.
    if (!Web::equalSecret(given, session.csrf)) {
        addAlert(t("Formulár nie je platný, načítajte stránku znova."), QStringLiteral("error"));
        statusCode = 403;
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return;
    }
    QString refusal;
    // An unreadable ID skips the withdrawal and leaves refusal empty, so it ends in the general
    // failure text. A filled refusal is a reason meant for the employee; database errors are not
    // shown to him.
    if (ok && withdrawEntrance(id, &refusal))
        addAlert(t("Prístup bol zmazaný"), QStringLiteral("info"));
    else if (!refusal.isEmpty())
        addAlert(refusal, QStringLiteral("error"));
    else
        addAlert(t("Prístup sa nepodarilo zmazať!"), QStringLiteral("error"));
    tplValues.insert(QStringLiteral("body"),
                     QStringLiteral("<div class=\"row text-center form-group\"><a class=\"btn btn-info btn-lg btn-home\" href=\"%1/tarvo/attendance/write\">%2</a></div>")
                         .arg(pathPrefix, t("Ďalší zápis")));
}

void WebWorker::clockInInvalid()
{
    addAlert(t("Neplatná požiadavka!"), QStringLiteral("error"));
    tplValues.insert(QStringLiteral("body"), htmlErrorBox(404));
}

// Builds one button for each interruption assigned to the web terminal. An empty result adds a
// warning for the employee and still returns a well-formed, empty block.
QString WebWorker::htmlInterruptsList()
{
    if (debugLevel)
        qDebug("WebWorker::htmlInterruptsList()");
    QSqlQuery q(db);
    // The join keeps only interruptions assigned to this terminal. iid needs no table prefix
    // because USING merges the two columns into one.
    q.prepare(QStringLiteral("SELECT iid, name FROM inters i JOIN inters_term t USING(iid) WHERE tid = :tid ORDER BY weight"));
    q.bindValue(QStringLiteral(":tid"), terminalId);
    if (!q.exec())
        qCritical().noquote() << "WebWorker::htmlInterruptsList() - SQL ERROR:" << q.lastError().text();
    QString out = QStringLiteral("<div class=\"row fadeIn animated\">\n");
    int rows = 0;
    // After a failed query next() returns false, so the error is logged and the page then goes the
    // same way as for a terminal without interruptions.
    while (q.next()) {
        ++rows;
        // The name is filled in last, so a percent sign with a digit inside it stays plain text
        // and is not taken for a placeholder.
        out += QStringLiteral("<div class=\"row text-center form-group\"><a class=\"btn btn-primary btn-lg btn-home\" href=\"%1/tarvo/attendance/write/%2\">%3</a></div>\n")
                   .arg(pathPrefix).arg(q.value(0).toUInt()).arg(Web::esc(q.value(1).toString()));
    }
    if (!rows)
        addAlert(t("Terminál Tarvo Web nemá priradené žiadne prerušenia - informujte o tomto probléme vášho správcu dochádzky"),
                 QStringLiteral("warning"));
    return out + QStringLiteral("</div>\n");
}

QString WebWorker::getClockJS() const
{
    if (debugLevel > 1)
        qDebug("WebWorker::getClockJS()");
    // The script is given the server's current time, the clock by which passages are stored, and
    // not the time of the employee's device.
    return Web::clockScript(readResourceText(QStringLiteral(":/web/files/clock.min.js")), QDateTime::currentDateTime());
}

// Besides returning the form, this adds two scripts to the page's "scripts" value, so it should be
// called once per page. The inline clock script comes before write_entrance.js. It serves both the
// first display and the retry after a refused or failed write.
QString WebWorker::htmlEntrance(uint iid)
{
    if (debugLevel)
        qDebug("WebWorker::htmlEntrance()");
    appendTplValue(QStringLiteral("scripts"), QStringLiteral("<script>%1</script>\n").arg(getClockJS()));
    appendTplValue(QStringLiteral("scripts"), QStringLiteral("<script src=\"/tarvo/files/write_entrance.js\"></script>\n"));
    return htmlWriteEntranceForm(iid);
}

// Builds the camera panel and the form behind it. Each direction has two buttons, one laid over
// the video and one below it, shown by the fluid-visible and fluid-invisible classes. All four
// start disabled and are of type "button", so none of them submits the form by itself; that is
// left to script.
QString WebWorker::htmlWriteEntranceForm(uint iid)
{
    if (debugLevel)
        qDebug("WebWorker::htmlWriteEntranceForm(%u)", iid);
    const QString interName = Web::esc(dbGetInter(iid));
    const QString name = Web::esc(personFullName(person));
    // One moment is used for both clock texts and for the hidden start date at the end, so they
    // cannot differ by a second.
    const QDateTime now = QDateTime::currentDateTime();
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    QString out;
    out += QStringLiteral("<div class=\"row fadeIn animated text-center\"><div class=\"col-sm-1 col-lg-2\"></div><div class=\"col-sm-10 col-lg-8\">\n");
    out += QStringLiteral("<h2 class=\"fluid-invisible\">%1</h2>\n").arg(name);
    out += QStringLiteral("<div class=\"alert alert-danger alert-dismissible video-alert hidden\" role=\"alert\"><button type=\"button\" class=\"close\" data-dismiss=\"alert\" aria-label=\"Close\"><span aria-hidden=\"true\">&times;</span></button><b>%1</b> </div>\n")
               .arg(t("Chyba inicializácie kamery:"));
    // All five texts go in with a single arg() call, which replaces them in one pass. A percent
    // sign in a person's or interruption's name therefore cannot shift the later placeholders.
    out += QStringLiteral("<div id=\"capture\" style=\"position: relative\">\n"
                          "<div class=\"video-container\"><video class=\"videostream img-fluid camera-image hidden\" autoplay playsinline muted></video></div>\n"
                          "<div class=\"video-overlay\"><h2 class=\"fluid-visible\">%1</h2><h3><span id=\"clock1\" class=\"clock\">%2</span> %3</h3>"
                          "<div class=\"row\"><i class=\"geo-progress fa fa-spinner fa-spin fa-3x\"></i></div></div>\n"
                          "<div class=\"video-overlay-bl fluid-visible\"><button type=\"button\" id=\"write-entry1\" class=\"btn btn-success btn-lg btn-overlay write-entry\" disabled>%4</button></div>\n"
                          "<div class=\"video-overlay-br fluid-visible\"><button type=\"button\" id=\"write-leave1\" class=\"btn btn-danger btn-lg btn-overlay write-leave\" disabled>%5</button></div>\n"
                          "<img id=\"capture-img\" class=\"img-fluid camera-image hidden video-container\" alt=\"\">\n</div>\n")
               .arg(name, time, interName, t("Zapísať príchod"), t("Zapísať odchod"));
    out += QStringLiteral("<div id=\"clock2\" class=\"clock title-style-3 text-bold fluid-invisible\">%1</div><h3 class=\"fluid-invisible\">%2</h3>\n")
               .arg(time, interName);
    // clockInPost() reads iid, type, latitude, longitude and img_data from these fields. The uid
    // field is not read there: the passage is stored under currentUid, whatever the form says.
    out += QStringLiteral("<div class=\"row form-group\"><form method=\"post\" name=\"write_entrance\" id=\"form_write_entrance\" action=\"%1/tarvo/attendance/write/check\">\n"
                          "<input type=\"hidden\" name=\"location_error\" id=\"location_error\" value=\"\">\n"
                          "<input type=\"hidden\" name=\"error_text\" id=\"error_text\" value=\"\">\n"
                          "<input type=\"hidden\" name=\"img_data\" id=\"img_data\" value=\"\">\n"
                          "<input type=\"hidden\" name=\"latitude\" id=\"latitude\" value=\"\">\n"
                          "<input type=\"hidden\" name=\"longitude\" id=\"longitude\" value=\"\">\n"
                          "<input type=\"hidden\" name=\"type\" id=\"entrance_type\" value=\"\">\n"
                          "<input type=\"hidden\" name=\"uid\" value=\"%2\">\n"
                          "<input type=\"hidden\" name=\"iid\" value=\"%3\">\n"
                          "<div class=\"row fluid-invisible\"><i class=\"geo-progress fa fa-spinner fa-spin fa-3x\"></i></div>\n"
                          "<div class=\"col-sm-6\"><button type=\"button\" id=\"write-entry2\" class=\"btn btn-success btn-lg btn-entrance write-entry fluid-invisible\" disabled>%4</button></div>\n"
                          "<div class=\"col-sm-6\"><button type=\"button\" id=\"write-leave2\" class=\"btn btn-danger btn-lg btn-entrance btn-right-side write-leave fluid-invisible\" disabled>%5</button></div>\n"
                          "</form></div>\n")
               .arg(pathPrefix).arg(currentUid).arg(iid).arg(t("Zapísať príchod"), t("Zapísať odchod"));
    out += QStringLiteral("<div class=\"row form-group\"><a class=\"btn btn-default btn-lg\" href=\"%1/tarvo/attendance/write\">%2</a></div>\n")
               .arg(pathPrefix, t("Zrušiť"));
    out += QStringLiteral("</div><div class=\"col-sm-1 col-lg-2\"></div></div>\n<p id=\"begin-date-js\" class=\"hidden\">%1</p>\n")
               .arg(Web::jsDateArguments(now));
    return out;
}

// Encodes the image into memory. If the encoder writes nothing the result is empty, which
// reducePhotoSize() treats as a failed try.
QByteArray WebWorker::image2JPGData(const QImage &image, int quality) const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    if (debugLevel > 1)
        qDebug("WebWorker::image2JPGData(image: %i x %i, quality: %i) - data size: %i", image.width(), image.height(), quality,
               int(out.size()));
    return out;
}

// Returns a JPEG of at most maxSize bytes, or an empty array when the data is no readable image or
// no quality makes it small enough. The caller then stores the passage without a photo.
QByteArray WebWorker::reducePhotoSize(const QByteArray &photo, int maxSize, int startQuality) const
{
    QImage image = QImage::fromData(photo);
    if (image.isNull())
        return QByteArray();
    // Only larger pictures are scaled, and the longer side becomes 640: 1920 x 1080 turns into 640
    // x 360. Smaller ones are never enlarged.
    if (image.width() > 640 || image.height() > 640)
        image = image.scaled(640, 640, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Lower the quality in steps of 5 down to a floor; a photo still too large is not stored.
    QByteArray jpeg;
    // The first quality that fits wins, so the photo keeps as much detail as the limit allows.
    // With a start quality below the floor the loop does not run and the result is empty.
    for (int quality = startQuality; quality >= lowestQuality; quality -= 5) {
        jpeg = image2JPGData(image, quality);
        if (!jpeg.isEmpty() && jpeg.size() <= maxSize)
            break;
    }
    if (debugLevel > 1)
        qDebug("WebWorker::reducePhotoSize(orig. size: %i, max size: %i, start quality: %i) - reduced size: %i",
               int(photo.size()), maxSize, startQuality, int(jpeg.size()));
    // The size is tested again because the loop may also end at the floor with the last, still too
    // large, encoding in jpeg.
    return !jpeg.isEmpty() && jpeg.size() <= maxSize ? jpeg : QByteArray();
}

// Stores a passage of the logged-in employee at the server's time and returns its new ID, or 0 on
// failure. A photo or position that cannot be used is left out and does not stop the insert.
uint WebWorker::dbAddEntrance(uint iid, uint type, double latitude, double longitude, const QByteArray &photoData)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbAddEntrance(iid: %u, type: %u)", iid, type);
    QByteArray photo;
    if (!photoData.isEmpty()) {
        // A data URL is cut after its marker, which is 8 characters long: in
        // "data:image/jpeg;base64,..." the marker is at 15 and the base64 text starts at 23. Data
        // without the marker is taken as the photo's bytes.
        const int marker = photoData.indexOf(";base64,");
        photo = marker < 0 ? photoData : QByteArray::fromBase64(photoData.mid(marker + 8));
        if (photo.size() > maxPhotoBytes)
            photo = reducePhotoSize(photo, maxPhotoBytes, 85);
    }
    // Read once, so date and created are equal for a passage written here.
    const qint64 now = nowSecs();
    QVariantMap entrance = {{QStringLiteral("uid"), currentUid}, {QStringLiteral("iid"), iid}, {QStringLiteral("type"), type},
                            {QStringLiteral("date"), uint(now)}, {QStringLiteral("created"), uint(now)},
                            {QStringLiteral("description"), QStringLiteral("Tarvo Web")}, {QStringLiteral("tid"), terminalId},
                            {QStringLiteral("del"), 0}};
    // NaN marks a dropped coordinate, and 0 is what htmlDisplayEntrance() reads when a coordinate
    // is absent, so neither is stored.
    if (std::isfinite(latitude) && latitude != 0)
        entrance.insert(QStringLiteral("latitude"), latitude);
    if (std::isfinite(longitude) && longitude != 0)
        entrance.insert(QStringLiteral("longitude"), longitude);
    if (!photo.isEmpty())
        entrance.insert(QStringLiteral("photo"), photo);
    // The insert's triggers meet the service's calculation of the same person: a deadlock or a
    // lock timeout rolls the statement back, and it is tried again.
    bool done = dbSaveEntrance(entrance);
    // With the save above this makes at most four tries. An error that a repeat cannot cure ends
    // the loop at once.
    for (int attempt = 1; !done && attempt < 4 && isRetryable(lastSaveError); ++attempt) {
        qWarning("WebWorker::dbAddEntrance() - tried again after error %s: %s", qPrintable(lastSaveError.nativeErrorCode()),
                 qPrintable(lastSaveError.databaseText()));
        done = dbSaveEntrance(entrance);
    }
    if (!done && isRetryable(lastSaveError))
        qCritical("WebWorker::dbAddEntrance() - failed on the last attempt after error %s", qPrintable(lastSaveError.nativeErrorCode()));
    if (!done) {
        qWarning("WebWorker::dbAddEntrance() FAILED!");
        return 0;
    }
    // The map is built without an ID, so this relies on dbSaveEntrance() putting the new row's ID
    // into it.
    return entrance.value(QStringLiteral("id")).toUInt();
}

// Builds the panel of one stored passage with its photo, position, time and withdrawal link. If no
// passage is found, only the alert is set and the returned body is empty.
QString WebWorker::htmlDisplayEntrance(uint id)
{
    if (debugLevel)
        qDebug("WebWorker::htmlDisplayEntrance(%u)", id);
    const QVariantMap e = dbGetEntrance(id);
    if (e.isEmpty()) {
        addAlert(t("Neplatný prístup!"), QStringLiteral("error"));
        return QString();
    }
    const uint type = e.value(QStringLiteral("type")).toUInt();
    const QString direction = type == 0 ? t("odchod") : type == 1 ? t("príchod") : QStringLiteral("?");
    QString out = QStringLiteral("<div class=\"row text-center fadeIn animated\"><h2>%1</h2>\n").arg(Web::esc(personFullName(person)));
    const QByteArray photo = e.value(QStringLiteral("photo")).toByteArray();
    // The photo is embedded in the page as a data URL, so showing it needs no second request.
    if (!photo.isEmpty())
        out += QStringLiteral("<p class=\"text-center\"><img id=\"entrance-photo\" class=\"camera-image\" src=\"%1\" alt=\"\"></p>\n")
                   .arg(QString::fromLatin1(jpegDataUrl(photo)));
    const double lat = e.value(QStringLiteral("latitude")).toDouble();
    const double lon = e.value(QStringLiteral("longitude")).toDouble();
    // An absent coordinate reads as 0, so the position appears only when both are there. The fixed
    // format gives a decimal point and six places, such as 48.150000, which the map link needs
    // whatever the page's language.
    if (lat != 0 && lon != 0)
        out += QStringLiteral("<div class=\"row\" id=\"entrance-position\">%1: <a href=\"https://www.google.com/maps?q=%2,%3\" target=\"_blank\" rel=\"noopener noreferrer\" title=\"%4\">%2, %3</a></div>\n")
                   .arg(t("Zemepisná poloha")).arg(lat, 0, 'f', 6).arg(lon, 0, 'f', 6)
                   .arg(t("Geolokácia - zemepisné súradnice (kliknutím sa zobrazí poloha na Google mape)"));
    out += QStringLiteral("<div id=\"clock\" class=\"clock title-style-3 text-bold\">%1</div>\n")
               .arg(pageLocale().toString(QDateTime::fromSecsSinceEpoch(e.value(QStringLiteral("date")).toLongLong()), QLocale::ShortFormat));
    out += QStringLiteral("<h3 class=\"title-style-1 text-bold\">%1 - %2</h3>\n").arg(Web::esc(e.value(QStringLiteral("name")).toString()), direction);
    // csrfQuery() has to supply the token under the name t, because that is where
    // clockInWithdraw() looks for it on a GET.
    out += QStringLiteral("<a class=\"btn btn-info btn-lg btn-home\" href=\"%1/tarvo/attendance/write\">%2</a> "
                          "<a class=\"btn btn-danger btn-lg\" id=\"withdrawEntrance\" href=\"%1/tarvo/attendance/write/del/%3?%4\">%5</a>\n</div>\n")
               .arg(pathPrefix, t("Ďalší zápis")).arg(id).arg(csrfQuery(), t("Zmazať"));
    return out;
}

// Marks the person's unlocked days from the given day on for recalculation and moves his lastCalc
// back. Returns the number of days marked, 0 without any query when uid or day is 0, -1 if marking
// failed and -2 if moving lastCalc failed. It opens no transaction, so the two updates are one
// unit only inside the caller's.
int WebWorker::dbSetAttenToUncalculated(uint uid, uint day, QString *error, int attempts)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbSetAttenToUncalculated(uid: %u, day: %u)", uid, day);
    if (!uid || !day)
        return 0;
    // Runs `q`; a deadlock or lock timeout beside the service's calculation is tried again while
    // attempts are left, and only the last failure is an error.
    const auto run = [&](QSqlQuery &q) {
        // attempts counts all tries: with 3, the first two retryable errors are repeated and the
        // third is reported. With 1 nothing is repeated.
        for (int attempt = 1;; ++attempt) {
            if (q.exec())
                return true;
            if (attempt < attempts && isRetryable(q.lastError())) {
                qWarning().noquote() << "WebWorker::dbSetAttenToUncalculated() tried again after:" << q.lastError().text();
                continue;
            }
            qCritical().noquote() << "WebWorker::dbSetAttenToUncalculated() SQl ERROR:" << q.lastError().text() << "\nSQL:" << q.lastQuery();
            if (error)
                *error = q.lastError().nativeErrorCode() + QLatin1Char(' ') + q.lastError().text();
            return false;
        }
    };
    QSqlQuery q(db);
    // Later days are marked too, not just the given one. Rows with lock set keep their result.
    q.prepare(QStringLiteral("UPDATE atten SET ok = -1 WHERE `lock` = 0 AND uid = :uid AND `date` >= :day"));
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":day"), day);
    if (!run(q))
        return -1;
    // Zero rows is a normal outcome, for example when no day has been calculated yet; callers must
    // treat only negative values as failure.
    const int marked = q.numRowsAffected();
    // The person's mark moves back to the midnight before the day, never later than yesterday's.
    quint32 mark = tsPrevDayStart(day);
    // For a change today the mark is yesterday's midnight and stays. For a change tomorrow it
    // would be today's midnight, so it is pulled back to yesterday's.
    if (mark >= currentDayStart())
        mark = tsPrevDayStart(currentDayStart());
    QSqlQuery p(db);
    // The condition lets lastCalc move only backwards. A person whose mark is already earlier
    // keeps it, since raising it would skip days still waiting to be calculated.
    p.prepare(QStringLiteral("UPDATE people SET lastCalc = :mark WHERE uid = :uid AND lastCalc > :mark2"));
    p.bindValue(QStringLiteral(":mark"), mark);
    p.bindValue(QStringLiteral(":uid"), uid);
    p.bindValue(QStringLiteral(":mark2"), mark);
    if (!run(p))
        return -2;
    return marked;
}

// Returns true once the withdrawal is committed. On false, refusal holds a reason for the employee
// or stays empty for a database failure. The pointer must not be null, as it is read after each
// failed try.
bool WebWorker::withdrawEntrance(uint id, QString *refusal)
{
    // A deadlock or lock timeout beside the service's calculation rolls the whole unit back: tried
    // again a few times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Fresh for every try: withdrawEntranceOnce() fills in a commit error only when the text
        // is empty, so an old one would hide it.
        QString error;
        if (withdrawEntranceOnce(id, &error, refusal))
            return true;
        // A refusal is final, as repeating would meet the same state. It is tested before the
        // error text, because the "not found" case fills both.
        if (!refusal->isEmpty())
            return false;
        // 1213 is MySQL's deadlock and 1205 its lock wait timeout. The message texts are matched
        // as well, and every other error ends the tries.
        if (!error.contains(QLatin1String("1213")) && !error.contains(QLatin1String("1205"))
            && !error.contains(QLatin1String("Deadlock")) && !error.contains(QLatin1String("Lock wait")))
            return false;
        qWarning("WebWorker::dbWithdrawEntrance(%u) - tried again after: %s", id, qPrintable(error));
    }
    return false;
}

// One try of the withdrawal. Once the transaction is open, each failing return must roll it back
// first, or the row lock would stay and the next try could not start cleanly.
bool WebWorker::withdrawEntranceOnce(uint id, QString *error, QString *refusal)
{
    // Only the employee's own, live passage of the web terminal; marked deleted, the day marked
    // for recalculation, in one transaction.
    if (!db.transaction())
        return false;
    QSqlQuery find(db);
    // The conditions on uid and tid make a foreign ID look like a missing one. FOR UPDATE holds
    // the row until the transaction ends, so a second withdrawal of the same passage waits and
    // then finds it already deleted.
    find.prepare(QStringLiteral("SELECT `date` FROM inters_data WHERE id = :id AND uid = :uid AND tid = :tid AND del = 0 FOR UPDATE"));
    find.bindValue(QStringLiteral(":id"), id);
    find.bindValue(QStringLiteral(":uid"), currentUid);
    find.bindValue(QStringLiteral(":tid"), terminalId);
    // Two cases meet here: a failed query leaves a valid lastError and may be tried again, while a
    // query that merely found no row has none and becomes a refusal.
    if (!find.exec() || !find.next()) {
        *error = find.lastError().nativeErrorCode() + QLatin1Char(' ') + find.lastError().text();
        if (!find.lastError().isValid())
            *refusal = t("Prístup nie je váš zápis cez Tarvo Web, alebo už bol zmazaný!");
        db.rollback();
        return false;
    }
    const qint64 at = find.value(0).toLongLong();
    // The withdrawal link checked no lock: a passage of a month the closure locked stayed
    // deletable. Nothing changes a locked day.
    uint locked = 0;
    // The passage's time is turned into the start of its day for the lock check. A check that
    // fails refuses as well, so the passage is changed only when its day is known to be open.
    if (!findLockedDay(currentUid, {uint(tsDayStart(uint(at)))}, &locked) || locked) {
        *refusal = locked ? lockedDayText(locked, DayWrite::Passage) : t("Prístup sa nepodarilo zmazať!");
        db.rollback();
        return false;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE inters_data SET del = 1 WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        // 1062 is MySQL's duplicate key error. It undoes only this statement and leaves the
        // transaction open, so the DELETE below still belongs to the same unit. Any other error
        // ends the try.
        if (q.lastError().nativeErrorCode() != QLatin1String("1062")) {
            *error = q.lastError().nativeErrorCode() + QLatin1Char(' ') + q.lastError().text();
            db.rollback();
            return false;
        }
        // A deleted twin under the same key: the row goes for good.
        QSqlQuery d(db);
        d.prepare(QStringLiteral("DELETE FROM inters_data WHERE id = :id"));
        d.bindValue(QStringLiteral(":id"), id);
        if (!d.exec()) {
            qCritical().noquote() << "WebWorker::dbWithdrawEntrance() SQL ERROR:" << d.lastError().text();
            *error = d.lastError().nativeErrorCode() + QLatin1Char(' ') + d.lastError().text();
            db.rollback();
            return false;
        }
    }
    // Set before the recalculation mark and the commit. Every way out from here on has to call
    // releaseNotifications(), with true only after a successful commit.
    holdNotifications = true;
    // The commit is reached only if the marking succeeded, so a passage is never withdrawn while
    // its day keeps the old result.
    if (dbSetAttenToUncalculated(currentUid, tsDayStart(uint(at)), error) < 0 || !db.commit()) {
        // A failed marking has already written its error; an empty text means the commit failed.
        // It is read from the connection before the rollback, which may replace it.
        if (error->isEmpty())
            *error = db.lastError().nativeErrorCode() + QLatin1Char(' ') + db.lastError().text();
        db.rollback();
        releaseNotifications(false);
        return false;
    }
    releaseNotifications(true);
    // Emitted only after the commit, so a receiver that reads the database sees the finished
    // change. After the duplicate key case the row with this ID no longer exists.
    emit recordCreated(QStringLiteral("inters_data"), id, tenantToken, 2);
    return true;
}
