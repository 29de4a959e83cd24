// The catering page: one day's menu of a branch with the person's orders, and the order form.
#include "webworker.h"

#include "combomodelpeople.h"
#include "webcommon.h"
#include "webroutes.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The supplier's lead time counted in days from the item's date: open until the deadline time of
// the day `daysto` days before, later never. A date's subtraction, not a number's: 20250301 - 1
// gave 20250300, a non-date, and a wrong open or closed answer across a month's start.
const char *const OrderOpen =
    "((DATE_SUB(o.`date`, INTERVAL s.daysto DAY) = CURDATE() AND s.deadline > CURTIME()) "
    "OR DATE_SUB(o.`date`, INTERVAL s.daysto DAY) > CURDATE())";

// The limit holds in both directions and is inclusive: 3660 and -3660 days from today still open a
// page, 3661 gets the 404 of routeCatering().
constexpr int MaxDayOffset = 3660;

// Bit of admins.perms that opens the catering screens to administrators above 1.
constexpr quint32 CateringPermission = 1u << 12;

// The menu's day in the page's language; the Slovak page keeps its two-digit day and month.
QString cateringDateFormat(const QString &language)
{
    // The language code is compared without regard to case, so "en" and "EN" get the same format.
    // Any code other than these two falls through to the Slovak form.
    if (language.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0 || language.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0)
        return WebWorker::dateFormat(language);
    // 5 March 2025 gives "05. 03. 2025".
    return QStringLiteral("dd. MM. yyyy");
}

} // namespace

// Returns the branches the session may choose from. The list fills the branch select and is also
// the permitted set against which processPersonFilter() and routeCatering() check a posted or
// remembered branch, so an entry added here becomes selectable and accepted at once.
QList<QPair<uint, QString>> WebWorker::cateringBranches()
{
    // Id 0 stands for items that belong to no branch. It is put in before the query runs, so the
    // list has at least this entry, also when the session has no branches or the query fails.
    QList<QPair<uint, QString>> out{{0, t("- bez strediska -")}};
    QSqlQuery q(db);
    // Administrators are tied to branches in bradm by aid, people in brape by uid. Both statements
    // name their parameter :id, so the one bind of session.id below serves either.
    q.prepare(session.isAdmin
                  ? QStringLiteral("SELECT DISTINCT b.bid, b.name FROM branches b JOIN bradm a ON a.bid = b.bid "
                                   "WHERE a.aid = :id ORDER BY b.name")
                  : QStringLiteral("SELECT DISTINCT b.bid, b.name FROM branches b JOIN brape p ON p.bid = b.bid "
                                   "WHERE p.uid = :id ORDER BY b.name"));
    q.bindValue(QStringLiteral(":id"), session.id);
    // A failed query is logged and not reported to the caller: next() then finds no row and the
    // list holds just the entry for id 0.
    if (!q.exec())
        qCritical().noquote() << "WebWorker::cateringBranches() SQL ERROR:" << q.lastError().text();
    while (q.next())
        out.append({q.value(0).toUInt(), q.value(1).toString()});
    return out;
}

// Applies the branch select of the page. A branch outside the given list, or the one already in
// use, changes nothing. For an administrator a new branch also means a new person, so branchId,
// currentUid, person and the two cookies move together here; the page built afterwards reads them.
void WebWorker::processPersonFilter(const QList<QPair<uint, QString>> &branches)
{
    bool ok = false;
    const uint wanted = postData.value(QStringLiteral("branchId")).toUInt(&ok);
    bool allowed = false;
    // The conversion flag has to be tested beside the id: toUInt() gives 0 for a missing or
    // garbled field, and 0 is a listed branch, so without the flag such a post would switch to the
    // items without a branch.
    for (const auto &b : branches)
        allowed = allowed || (ok && b.first == wanted);
    if (!allowed || wanted == branchId)
        return;
    branchId = wanted;
    addCookie(QStringLiteral("branchId"), QString::number(branchId));
    // Someone who is no administrator keeps his own person; for him the branch alone changes.
    if (!session.isAdmin)
        return;
    // A new branch: its first person of the administrator's people.
    ComboModelPeople *people = peopleModel ? peopleModel : setupPeopleModel();
    people->setBranch(branchId, false);
    people->refresh(false);
    uint first = 0;
    // The scan stops at the first non-zero uid that checkCurAdminUid() accepts. When no row
    // qualifies, first stays 0, and the page is then built with no person and an empty menu.
    for (int row = 0; row < people->rowCount() && !first; ++row)
        if (checkCurAdminUid(people->uidAt(row)))
            first = people->uidAt(row);
    currentUid = first;
    addCookie(QStringLiteral("personUid"), QString::number(currentUid));
    // Must follow the change of currentUid, because routeCatering() puts this person's name into
    // the page description after the filter has run.
    person = dbGetPerson(currentUid);
}

// Tells whether the session may see the catering page at all. People who are not administrators
// pass; administrators pass with aid 0 or 1, as system administrators, or with the catering bit.
// The bit's value is 4096: perms 4096 passes, perms 4095 has all twelve lower bits set and still
// does not.
bool WebWorker::mayReadCatering() const
{
    return !session.isAdmin || admin.aid <= 1 || admin.isSystemAdmin() || (admin.perms & CateringPermission);
}

// Serves the page in a fixed order: permission, branch, day, posted form, then the page itself.
// The form is handled before the page is built so that the menu, the quantities and the selected
// person show the state after the post.
void WebWorker::routeCatering()
{
    // The bit was checked on writes only: an administrator without it read his people's orders.
    if (!mayReadCatering()) {
        tplValues.insert(QStringLiteral("title"), t("Strava"));
        tplValues.insert(QStringLiteral("page-description"), t("Neoprávnený prístup"));
        addAlert(t("Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
        // An order posted by someone without the permission ends here before a write handler is
        // looked up, so the user is told that his order was not stored.
        if (postData.value(QStringLiteral("formName")) == QLatin1String("orderForm"))
            addAlert(t("Objednávka nebola uložená, nič sa nezmenilo."), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return;
    }
    // The branch chosen last, kept per browser (a worker serves many users), and only while it is
    // one of the session's; else the items without a branch.
    const QList<QPair<uint, QString>> branches = cateringBranches();
    // Cleared first so that the branch of an earlier request served by this worker cannot carry
    // over when the cookie is missing or names a branch the session does not have.
    branchId = 0;
    bool ok = false;
    const uint fromCookie = cookies.value(QStringLiteral("branchId")).toUInt(&ok);
    // The same rule as for a posted branch: the cookie's number counts when it converts and is in
    // the session's list. The cookie comes from the browser and may name a branch the person has
    // since lost.
    for (const auto &b : branches)
        if (ok && b.first == fromCookie)
            branchId = fromCookie;
    // A day named in the path is kept for the session's later visits of the page without one
    // (tomorrow at first).
    int offset = session.cateringDayOffset;
    // The third path segment is the distance in days from today, as in the links the page makes: 0
    // is today, 1 tomorrow, -1 yesterday.
    if (parts.size() >= 3) {
        // A segment that is no number is 0 (today). Beyond ten years the day's Unix time no longer
        // fits the 32-bit day columns and would name another day: refused.
        offset = parts.at(2).toInt();
        // Checked before the session is touched, so a refused number does not replace the
        // remembered day, and a form posted to such a path is not processed either.
        if (offset < -MaxDayOffset || offset > MaxDayOffset) {
            tplValues.insert(QStringLiteral("title"), t("Strava"));
            tplValues.insert(QStringLiteral("body"), htmlErrorBox(404));
            statusCode = 404;
            return;
        }
        // Set in this request's session and, by token, in the SessionStore. A path without a day
        // skips this block and uses the number kept there.
        session.cateringDayOffset = offset;
        SessionStore::instance().setCateringDayOffset(sessionToken, offset);
    }
    const QString form = postData.value(QStringLiteral("formName"));
    // Both kinds of form act on a POST alone. The branch select is handled right here; any other
    // form name is looked up among the Catering write routes, and a name that is not found just
    // shows the page.
    if (method == QLatin1String("POST") && form == QLatin1String("selectForm"))
        processPersonFilter(branches);
    else if (const WebWriteRoute *route = WebRoutes::find(WebWriteRoute::Catering, form); route && method == QLatin1String("POST")) {
        // The handler gets a local copy, so whatever it does to its argument, the page below is
        // still built in the request's own language.
        QString lng = language;
        route->handler(*this, lng);
    }
    // The day is counted from the server's current date, so the same path shows another day after
    // midnight.
    const QDate day = QDate::currentDate().addDays(offset);
    tplValues.insert(QStringLiteral("title"), t("Strava"));
    // The name is escaped because it goes into HTML. Both texts are filled in by one arg() call,
    // which replaces in a single pass: a percent sign with a digit inside a name is not taken for
    // a marker.
    tplValues.insert(QStringLiteral("page-description"),
                     t("Objednávanie stravy: %1 - %2").arg(Web::esc(personFullName(person)), day.toString(cateringDateFormat(language))));
    tplValues.insert(QStringLiteral("body"), htmlCateringPage(offset, branches));
}

// Reads the order limit setting into orderLimit, which the page, checkOrderWishes() and
// checkOneOfAType() use afterwards. Both the page and the write call it anew, so a change of the
// setting takes effect with the next request.
void WebWorker::dbLoadOrderLimit()
{
    // Zero means no limit. Setting it first makes a missing row or a failed query end as no limit,
    // not as the value left by an earlier request.
    orderLimit = 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'cat_orderLimit'"))) {
        qCritical("WebWorker(dbLoadOrderLimit) - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return;
    }
    if (q.next())
        orderLimit = q.value(0).toInt();
}

// Returns the published items of one day and branch in display order, each with the quantity the
// given person has ordered. A failed query gives an empty list, which the page shows like a day
// without a menu.
QList<QVariantMap> WebWorker::dbGetDayMenu(const QDate &day, uint branch, uint uid)
{
    if (debugLevel)
        qDebug() << "WebWorker::dbGetDayMenu(" << day << branch << uid << ")";
    QList<QVariantMap> out;
    QSqlQuery q(db);
    // The joins to food, supplier, type and segment are left joins, so an item lacking one of them
    // is still listed. Its enabled is then false when type or supplier is missing, since the
    // condition becomes NULL and IF() takes NULL as false. Grouping by item folds the several
    // allergen rows of a food into one row with a joined list.
    q.prepare(QStringLiteral(
                  "SELECT o.orderableID, t.name typename, f.name, f.description, o.price, s.shortcut, s.name supplierName, "
                  "r.quantity, r.orderID, f.picture, TIME_FORMAT(s.deadline, '%k:%i') deadline, s.daysto, "
                  "CONCAT(m.name, ' (', TIME_FORMAT(m.start, '%k:%i'), ' - ', TIME_FORMAT(m.stop, '%k:%i'), ')') segmentName, "
                  "GROUP_CONCAT(a.title ORDER BY a.title SEPARATOR ', ') alergens, IFNULL(t.informative, 0) informative, "
                  "IF(t.informative = 0 AND %1, TRUE, FALSE) enabled "
                  "FROM cat_orderables o LEFT JOIN cat_foods f ON o.foodID = f.foodID "
                  "LEFT JOIN cat_suppliers s ON f.supplierID = s.supplierID "
                  "LEFT JOIN cat_orders r ON o.orderableID = r.orderableID AND r.uid = :uid "
                  "LEFT JOIN cat_segments m ON o.segmentID = m.segmentID LEFT JOIN cat_types t ON f.typeID = t.typeID "
                  "LEFT JOIN cat_foodalergen fa ON f.foodID = fa.foodID LEFT JOIN cat_alergens a ON a.alergenID = fa.alergenID "
                  "WHERE o.locked > 0 AND o.`date` = :day AND %2 GROUP BY o.orderableID ORDER BY m.position, o.position")
                  .arg(QLatin1String(OrderOpen), branch ? QStringLiteral("o.bid = :bid") : QStringLiteral("o.bid IS NULL")));
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":day"), day.toString(Qt::ISODate));
    // The statement contains :bid for a real branch alone. For branch 0 the condition is IS NULL,
    // because a comparison of bid with a value never matches a NULL.
    if (branch)
        q.bindValue(QStringLiteral(":bid"), branch);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetDayMenu() SQl ERROR:" << q.lastError().text() << "\nSQL:"
                              << q.lastQuery();
        return out;
    }
    while (q.next()) {
        QVariantMap row;
        // The values are copied by column alias, so an alias renamed in the SELECT must be renamed
        // here and where the page reads the map.
        for (const char *key : {"orderableID", "typename", "name", "description", "price", "shortcut", "supplierName",
                                "orderID", "picture", "deadline", "daysto", "segmentName", "alergens", "enabled"})
            row.insert(QLatin1String(key), q.value(QLatin1String(key)));
        const int quantity = q.value(QStringLiteral("quantity")).toInt();
        // No order at all arrives as NULL and becomes 0 through toInt(); a negative quantity is
        // shown as 0 too.
        row.insert(QStringLiteral("quantity"), quantity < 1 ? 0 : quantity);
        // Replaces the raw value copied by the loop above with a real bool, which the page reads
        // with toBool().
        row.insert(QStringLiteral("enabled"), q.value(QStringLiteral("enabled")).toInt() == 1);
        row.insert(QStringLiteral("informative"), q.value(QStringLiteral("informative")).toInt() != 0);
        out << row;
    }
    return out;
}

// Gives the name of an item's food, or an empty string when the item is unknown, has no food, or
// the query fails; the caller cannot tell these cases apart.
QString WebWorker::getFoodName(uint orderableId)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT f.name FROM cat_orderables o JOIN cat_foods f USING(foodID) WHERE o.orderableID = :id"));
    q.bindValue(QStringLiteral(":id"), orderableId);
    if (!q.exec()) {
        qCritical("WebWorker(getFoodName) - SQL ERROR: %s", qPrintable(q.lastError().text()));
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

// Decides whether this session may write orders for the requested person. An empty result means
// yes; otherwise it is the message for the user. The checks go from the session to the
// administrator's rights to the person, and the first one that fails gives the message.
QString WebWorker::cateringOrderRefusal(uint requested)
{
    // The desktop's rule: status 1 only reads; beyond administrators 0 and 1 the catering
    // screens need permission bit 12.
    if (sessionToken.isEmpty() || (!session.isAdmin && !session.id) || (session.isAdmin && admin.login.isEmpty()))
        return t("Na zobrazenie stránky nemáte dostatočné oprávnenia!");
    // Status is tested before the permission bit and without an exception: administrators 0 and 1
    // and system administrators are refused as well while their status is 1 or lower.
    if (session.isAdmin) {
        if (admin.status <= 1)
            return t("Máte len právo na čítanie: objednávky stravy nemôžete meniť!");
        if (admin.aid > 1 && !admin.isSystemAdmin() && !(admin.perms & CateringPermission))
            return t("Na zobrazenie tohto modulu nemáte dostatočné oprávnenia!");
    }
    if (!currentUid && !requested)
        return t("Nie je vybraný zamestnanec!");
    // A person the session may not use is refused, never taken for another one.
    const bool own = session.isAdmin ? checkCurAdminUid(requested) : requested == session.id;
    // The write uses currentUid, so the requested person must not just be permitted but be the
    // same one. Example: a form made for person 7 is posted while currentUid is already 9; it is
    // refused even if the administrator manages both.
    if (!own || requested != currentUid)
        return t("Objednávky tohto zamestnanca nespravujete.");
    return QString();
}

// Handles a posted order form from start to end: it settles the person, turns the fields into
// wishes, has dbStoreOrderPost() check and write them, and turns the outcome into alerts. True is
// returned only after a commit; on every false nothing of the post has been stored.
bool WebWorker::checkOrderLimits()
{
    // The person the form was made for: its own field, else the page's choice (cookie).
    uint requested = currentUid;
    bool ok = true;
    // The form's own field wins over the cookie, since the cookie may have changed in another tab
    // after the form was opened. With neither present ok stays true and currentUid itself is used.
    if (postData.contains(QStringLiteral("personUid")))
        requested = postData.value(QStringLiteral("personUid")).toUInt(&ok);
    else if (session.isAdmin && cookies.contains(QStringLiteral("personUid")))
        requested = cookies.value(QStringLiteral("personUid")).toUInt(&ok);
    // A person number that does not convert is passed on as 0. That is refused in any case: as no
    // selected person when currentUid is 0 too, otherwise because 0 differs from currentUid.
    const QString refusal = cateringOrderRefusal(ok ? requested : 0);
    if (!refusal.isEmpty()) {
        addAlert(refusal, QStringLiteral("error"));
        addAlert(t("Objednávka nebola uložená, nič sa nezmenilo."), QStringLiteral("error"));
        return false;
    }
    // Fields named by a positive number are items; a field the person cleared orders nothing.
    QList<OrderWish> wishes;
    for (auto it = postData.constBegin(); it != postData.constEnd(); ++it) {
        // This also sorts out the form's other fields: formName, personUid and orderLimit are no
        // numbers as names, so the conversion fails and they are skipped.
        const uint id = it.key().toUInt(&ok);
        if (!ok || id == 0)
            continue;
        OrderWish w;
        w.id = id;
        const QString text = it.value().trimmed();
        ok = true;
        // An empty field counts as 0, which is a cancellation. "2" gives 2; "abc", "-1" and "256"
        // give an invalid wish. Such a wish is kept in the list so that it is reported and stops
        // the whole post, and is not silently dropped.
        w.quantity = text.isEmpty() ? 0 : text.toInt(&ok);
        w.valid = ok && w.quantity >= 0 && w.quantity <= 255;
        wishes << w;
    }
    // Ascending ids give all posts the same order of writing, matching the order in which the item
    // rows are locked. Two posts with items in common then wait for each other and do not lock
    // crosswise.
    std::sort(wishes.begin(), wishes.end(), [](const OrderWish &a, const OrderWish &b) { return a.id < b.id; });
    QStringList refusals;
    QSqlError error;
    int outcome = OrderFailed;
    // A deadlock or lock wait ended the post's transaction: it is tried again whole.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Error and refusals belong to one attempt. Without clearing them, messages of an attempt
        // that was rolled back would be shown again beside those of the next.
        error = QSqlError();
        refusals.clear();
        outcome = dbStoreOrderPost(wishes, refusals, error);
        // Success and refusals leave the error empty and end the loop here as well; just a
        // retryable database error leads to another round, three attempts at most.
        if (!isRetryable(error))
            break;
        qWarning("dbAddUpdateDeleteOrder - tried again after: %s", qPrintable(error.text()));
    }
    if (outcome == OrderWritten) {
        addAlert(t("Zmeny úspešne uložené."), QStringLiteral("done"));
        return true;
    }
    // The refusals name the items and their reasons. An outcome of OrderClosed has no message of
    // its own below, because these lines already explain it.
    for (const QString &r : qAsConst(refusals))
        addAlert(r, QStringLiteral("warning"));
    if (outcome == OrderLimitCheckFailed)
        addAlert(t("Nepodarilo sa skontrolovať objednávku!"), QStringLiteral("error"));
    else if (outcome == OrderFailed)
        addAlert(t("Objednávka nebola uložená: zápis do databázy zlyhal!"), QStringLiteral("error"));
    addAlert(t("Objednávka nebola uložená, nič sa nezmenilo."), QStringLiteral("error"));
    return false;
}

// The posted items' rows, locked in ascending order, the person's quantities of them and the
// branches they may be ordered in; false with the failed statement's error in `error`.
bool WebWorker::loadOrderWishes(QList<OrderWish> &wishes, const QHash<uint, int> &index, const QStringList &ids,
                                QSqlError &error)
{
    // Must be called before the query object is used again, since the next prepare would replace
    // its last error.
    const auto failed = [&error](const QSqlQuery &q) {
        error = q.lastError();
        return false;
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT o.orderableID, o.locked, IFNULL(t.informative, 0), IFNULL(o.bid, 0), o.`date`, "
                             "IFNULL(o.segmentID, 0), IFNULL(t.name, ''), IFNULL(f.name, ''), IF(%1, TRUE, FALSE) "
                             "FROM cat_orderables o LEFT JOIN cat_foods f ON o.foodID = f.foodID "
                             "LEFT JOIN cat_suppliers s ON f.supplierID = s.supplierID LEFT JOIN cat_types t ON f.typeID = t.typeID "
                             "WHERE o.orderableID IN (%2) ORDER BY o.orderableID FOR UPDATE")
                  .arg(QLatin1String(OrderOpen), ids.join(QLatin1Char(','))));
    if (!q.exec())
        return failed(q);
    while (q.next()) {
        // Rows are matched to wishes by item id, not by position, because an item that no longer
        // exists returns no row. Its wish keeps exists as false, and checkOrderWishes() refuses
        // it.
        OrderWish &w = wishes[index.value(q.value(0).toUInt())];
        w.exists = true;
        w.published = q.value(1).toInt() > 0;
        // An item without a type counts as not informative, the same reading as in dbGetDayMenu().
        w.informative = q.value(2).toInt() != 0;
        w.bid = q.value(3).toUInt();
        w.date = q.value(4).toDate();
        w.segment = q.value(5).toUInt();
        w.type = q.value(6).toString();
        w.name = q.value(7).toString();
        // Whether the item is still open is worked out by the database in the locking statement,
        // by the database's clock and with the same condition that the menu uses.
        w.open = q.value(8).toInt() == 1;
    }
    // The person's quantities, read once every row is locked.
    q.prepare(QStringLiteral("SELECT orderableID, SUM(quantity), COUNT(*) FROM cat_orders WHERE uid = :uid AND orderableID IN (%1) "
                             "GROUP BY orderableID")
                  .arg(ids.join(QLatin1Char(','))));
    q.bindValue(QStringLiteral(":uid"), currentUid);
    if (!q.exec())
        return failed(q);
    while (q.next()) {
        OrderWish &held = wishes[index.value(q.value(0).toUInt())];
        // The person may have several rows for one item: rows with 1 and 2 give held 3 and
        // heldRows 2. The sum is what the rules compare with; the number of rows later decides
        // between insert, update and replacement. An item without a row keeps the defaults.
        held.held = q.value(1).toInt();
        held.heldRows = q.value(2).toInt();
    }
    // The person's branches; an administrator's own as the desktop counts them (0 and 1
    // manage all).
    QSet<uint> persons;
    QSet<uint> managed;
    // For these sessions managedBranch is true whatever bradm says. People who are not
    // administrators belong here because their only branch rule is personsBranch.
    const bool unrestricted = !session.isAdmin || admin.aid <= 1 || admin.isSystemAdmin();
    q.prepare(QStringLiteral("SELECT bid, 1 FROM brape WHERE uid = :uid UNION ALL SELECT bid, 2 FROM bradm WHERE aid = :aid"));
    q.bindValue(QStringLiteral(":uid"), currentUid);
    q.bindValue(QStringLiteral(":aid"), unrestricted ? 0 : admin.aid);
    if (!q.exec())
        return failed(q);
    // One statement returns both lists; the constant in the second column tells a branch of the
    // person (1) from one of the administrator (2).
    while (q.next())
        (q.value(1).toInt() == 1 ? persons : managed).insert(q.value(0).toUInt());
    for (OrderWish &w : wishes) {
        // An item without a branch, id 0, is open to all. For the others both conditions are
        // needed: the person belongs to the branch, and the administrator who orders for him
        // manages it.
        w.personsBranch = w.bid == 0 || persons.contains(w.bid);
        w.managedBranch = w.bid == 0 || unrestricted || managed.contains(w.bid);
    }
    return true;
}

// Every item is checked; the post is written whole or not at all.
void WebWorker::checkOrderWishes(const QList<OrderWish> &wishes, QStringList &refusals)
{
    // Adds at most one refusal per item and goes on to the next, so that the user sees the
    // problems of the whole post at once. It reads only what loadOrderWishes() has filled in and
    // must run after it.
    for (const OrderWish &w : qAsConst(wishes)) {
        // Escaped here because the messages carry markup and are shown as HTML.
        const QString name = Web::esc(w.name);
        // Tested first, since a missing item has no name to show; its number is given instead.
        if (!w.exists) {
            refusals << t("Jedlo č. %1 nie je v ponuke!").arg(w.id);
            continue;
        }
        // Must precede the comparison with the held quantity: text that does not convert leaves
        // the quantity 0, which would pass as unchanged for an item the person has not ordered.
        if (!w.valid) {
            refusals << t("Neplatné množstvo jedla %1!").arg(name);
            continue;
        }
        // What the person holds may always stay as it is.
        if (w.quantity == w.held)
            continue;
        // The first matching reason is reported. The deadline binds people, not administrators.
        // With a limit set, 1 is the most one may order, but an older higher quantity can be
        // lowered in steps: from 3 to 2 passes, from 3 to 4 does not, and from 0 to 2 does not.
        if (!w.published)
            refusals << t("Jedlo <i>%1</i> nie je v zverejnenej ponuke!").arg(name);
        else if (!w.personsBranch || !w.managedBranch)
            refusals << t("Jedlo <i>%1</i> nie je v ponuke strediska zamestnanca!").arg(name);
        else if (w.informative)
            refusals << t("Jedlo <i>%1</i> je len informatívne, nedá sa objednať!").arg(name);
        else if (!w.open && !session.isAdmin)
            refusals << t("Jedlo <i>%1</i> nebolo uložené: čas na jeho objednanie už uplynul!").arg(name);
        else if (orderLimit > 0 && w.quantity > qMax(1, w.held))
            refusals << t("Jedlo <i>%1</i> možno objednať najviac v počte 1!").arg(name);
    }
}

// The order limit setting: 1 allows one item of a food type in a segment, above 1 one a day.
// False with the failed statement's error in `error`.
bool WebWorker::checkOneOfAType(const QList<OrderWish> &wishes, QStringList &refusals, QSqlError &error)
{
    const auto failed = [&error](const QSqlQuery &q) {
        error = q.lastError();
        return false;
    };
    QSet<QString> dates;
    // Just the days on which the post orders an item not held before are of interest; a
    // cancellation or a changed quantity brings no new item of a type.
    for (const OrderWish &w : qAsConst(wishes))
        if (w.exists && w.quantity > w.held && w.held == 0)
            dates.insert(w.date.toString(Qt::ISODate));
    // Without a newly ordered item there is nothing to compare, and an IN list with no entries
    // would not be valid SQL.
    if (!dates.isEmpty()) {
        // The person's items of those days as they stand, then as the post leaves them.
        QStringList days;
        for (const QString &d : qAsConst(dates))
            days << QStringLiteral("'%1'").arg(d);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT r.orderableID, r.quantity, IFNULL(o.bid, 0), o.`date`, IFNULL(o.segmentID, 0), IFNULL(t.name, '') "
                                 "FROM cat_orders r JOIN cat_orderables o ON o.orderableID = r.orderableID "
                                 "LEFT JOIN cat_foods f ON o.foodID = f.foodID LEFT JOIN cat_types t ON f.typeID = t.typeID "
                                 "WHERE r.uid = :uid AND r.quantity > 0 AND o.`date` IN (%1)")
                      .arg(days.join(QLatin1Char(','))));
        q.bindValue(QStringLiteral(":uid"), currentUid);
        if (!q.exec())
            return failed(q);
        const auto group = [this](uint bid, const QDate &date, uint segment, const QString &type) {
            // Two items collide when their keys are equal. With limit 1, a soup in segment 2 gives
            // "4|2025-03-01|2|Soup" and one in segment 3 a different key, so both may be ordered.
            // With limit 2 the segment is written as 0, the keys are the same and the second soup
            // is refused.
            return QStringLiteral("%1|%2|%3|%4").arg(bid).arg(date.toString(Qt::ISODate)).arg(orderLimit > 1 ? 0 : segment).arg(type);
        };
        QHash<uint, QString> ordered; // item -> its group, every item with a quantity after the post
        // First what the person has ordered on those days, including items that are not in the
        // post.
        while (q.next())
            ordered.insert(q.value(0).toUInt(), group(q.value(2).toUInt(), q.value(3).toDate(), q.value(4).toUInt(), q.value(5).toString()));
        // The post is laid over the stored state before anything is compared, so one item can be
        // exchanged for another of its type in a single post. Example: item 11 is held, and 11 = 0
        // and 12 = 1 are posted; 11 is removed, 12 remains alone and passes.
        for (const OrderWish &w : qAsConst(wishes)) {
            if (w.quantity > 0)
                ordered.insert(w.id, group(w.bid, w.date, w.segment, w.type));
            else
                ordered.remove(w.id);
        }
        for (const OrderWish &w : qAsConst(wishes)) {
            // What is held already is not refused, even if two held items share a type; the rule
            // stops new items alone.
            if (!(w.quantity > 0 && w.held == 0))
                continue;
            const QString mine = ordered.value(w.id);
            for (auto it = ordered.constBegin(); it != ordered.constEnd(); ++it) {
                // Two new items of one group meet each other here, so both get a refusal. The
                // break keeps it at one message per item, however many others are in its group.
                if (it.key() != w.id && it.value() == mine) {
                    refusals << t("Jedlo <i>%1</i> nemôže byť objednané: jedlo typu %2 je už objednané!")
                                    .arg(Web::esc(w.name), Web::esc(w.type));
                    break;
                }
            }
        }
    }
    return true;
}

// The items' limits, counted with their rows locked; false when one cannot be checked.
bool WebWorker::checkOrderWishLimits(const QList<OrderWish> &wishes, QStringList &refusals)
{
    for (const OrderWish &w : qAsConst(wishes)) {
        // As soon as something is refused the post will not be written, so further counting is
        // pointless. This also means that of several exhausted items the first one is reported.
        if (!refusals.isEmpty())
            break;
        // A cancellation or a lowered quantity is never refused: it only gives back what the
        // person holds, also when the item's limit was lowered below the orders.
        if (w.quantity <= w.held)
            continue;
        int remaining = 0;
        uint limit = 0;
        if (!checkOrderableLimit(w.id, currentUid, w.quantity, remaining, limit))
            return false;
        // The limit has to be looked at first: 0 means unlimited, and remaining is negative then
        // too.
        if (limit != 0 && remaining < 0) {
            // A negative remainder is the excess. Limit 10, others hold 8, wanted 4: the remainder
            // is -2 and 4 - 2 = 2 can still be ordered. If the others hold 12 it is -6, the result
            // is held at 0 and the item is reported as exhausted.
            const int orderable = qMax(0, w.quantity + remaining);
            if (orderable < 1)
                refusals << t("Jedlo <i>%1</i> nemôže byť objednané (vyčerpaný limit)!").arg(Web::esc(w.name));
            else
                refusals << t("Jedlo <i>%1</i> nemôže byť objednané v požadovanom množstve!\n\nObjednateľné množstvo: %2")
                                .arg(Web::esc(w.name), QString::number(orderable));
        }
    }
    return true;
}

// Checks and writes one post in a single transaction: lock the person, lock the items, check all
// rules, then write. The locks are kept until commit or rollback, so what was checked still holds
// when it is written. OrderClosed stands for a refusal by the rules, explained in refusals; the
// failures are OrderLimitCheckFailed and OrderFailed.
int WebWorker::dbStoreOrderPost(QList<OrderWish> &wishes, QStringList &refusals, QSqlError &error)
{
    // The error is stored before the rollback, as the rollback is a database call of its own; the
    // caller needs the original error to decide about another attempt.
    const auto fail = [this, &error](const QSqlError &e, int outcome) {
        qCritical("dbAddUpdateDeleteOrder - SQL ERROR: %s", qPrintable(e.text()));
        error = e;
        db.rollback();
        return outcome;
    };
    // A try again starts from the post alone.
    for (OrderWish &w : wishes) {
        // A fresh wish takes over just id, quantity and valid. What the database filled in on the
        // last attempt goes back to its defaults, otherwise an item deleted or an order cancelled
        // in the meantime would still count as existing or held.
        OrderWish posted;
        posted.id = w.id;
        posted.quantity = w.quantity;
        posted.valid = w.valid;
        w = posted;
    }
    // The setting is read before the locks: no plain read may fix the transaction's view of
    // the orders before the rows are locked.
    dbLoadOrderLimit();
    if (!db.transaction())
        return fail(db.lastError(), OrderFailed);
    // The person's row first: two posts for one person run one after the other, so that the
    // one-of-a-type rule sees the other's orders.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT uid FROM people WHERE uid = :uid FOR UPDATE"));
    q.bindValue(QStringLiteral(":uid"), currentUid);
    if (!q.exec())
        return fail(q.lastError(), OrderLimitCheckFailed);
    // No row means that the person does not exist, so there is nothing to lock. The transaction is
    // closed before returning, as on all exits from here on.
    if (!q.next()) {
        db.rollback();
        refusals << t("Objednávky tohto zamestnanca nespravujete.");
        return OrderClosed;
    }
    // The items' rows, locked in ascending order.
    QHash<uint, int> index;
    QStringList ids;
    // The map holds positions in wishes, so the list must not be sorted or shortened until
    // loadOrderWishes() has returned.
    for (int i = 0; i < wishes.size(); ++i) {
        index.insert(wishes.at(i).id, i);
        ids << QString::number(wishes.at(i).id);
    }
    // A post without items skips the load, because an empty IN list is not valid SQL. It then
    // passes the checks with nothing to do, commits, and is reported as saved.
    if (!ids.isEmpty()) {
        QSqlError failed;
        if (!loadOrderWishes(wishes, index, ids, failed))
            return fail(failed, OrderLimitCheckFailed);
    }
    checkOrderWishes(wishes, refusals);
    // Runs only with a limit set and no refusal so far; items that do not exist have no date or
    // type to compare.
    if (orderLimit > 0 && refusals.isEmpty()) {
        QSqlError failed;
        if (!checkOneOfAType(wishes, refusals, failed))
            return fail(failed, OrderLimitCheckFailed);
    }
    // This comes last of the checks because it counts the orders of other people, one query per
    // raised item. The item rows locked above keep other posts for the same items waiting until
    // this one ends.
    if (!checkOrderWishLimits(wishes, refusals)) {
        db.rollback();
        return OrderLimitCheckFailed;
    }
    if (!refusals.isEmpty()) {
        db.rollback();
        return OrderClosed;
    }
    for (const OrderWish &w : qAsConst(wishes)) {
        // The page posts unchanged items as well. Skipping them leaves their ordered stamp as it
        // was, so the stamp keeps telling who last changed the order.
        if (w.quantity == w.held)
            continue;
        const int written = dbAddUpdateDeleteOrder(w.id, w.quantity, w.heldRows, error);
        // The first write that fails rolls back the items written before it, which is what makes
        // the alert that nothing has changed true.
        if (written != OrderWritten)
            return fail(error, written);
    }
    // The writes count from the commit on. Its error is handed up like the others, so that a
    // retryable one leads to a new attempt.
    if (!db.commit()) {
        qCritical("dbAddUpdateDeleteOrder - COMMIT failed: %s", qPrintable(db.lastError().text()));
        error = db.lastError();
        db.rollback();
        return OrderFailed;
    }
    return OrderWritten;
}

// Works out what is left of an item's limit if the person orders the given quantity. His present
// order is left out of the sum because the new quantity replaces it and is not added to it. False
// means that the count could not be made; remaining and limit are then not to be used.
bool WebWorker::checkOrderableLimit(uint orderableId, uint uid, int quantity, int &remaining, uint &limit)
{
    remaining = 0;
    limit = 0;
    QSqlQuery q(db);
    // Two scalar subqueries without a FROM give one row even if nobody has ordered the item; its
    // sum is then NULL and is read as 0.
    q.prepare(QStringLiteral("SELECT (SELECT SUM(quantity) FROM cat_orders WHERE orderableID = :id AND uid != :uid) AS ttl, "
                             "(SELECT `limit` FROM cat_orderables WHERE orderableID = :id2) AS lmt"));
    q.bindValue(QStringLiteral(":id"), orderableId);
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":id2"), orderableId);
    if (!q.exec()) {
        qCritical("WebWorker(checkOrderableLimit) - SQL ERROR: %s", qPrintable(q.lastError().text()));
        remaining = -100;
        return false;
    }
    if (!q.next())
        return false;
    const qint64 others = q.value(0).toLongLong();
    limit = q.value(1).toUInt();
    // Counted in 64 bits with a sign, since limit is unsigned and would wrap around below zero.
    // Limit 5, quantity 2, others 6 gives -3. A limit of 0 gives a negative number as well, so
    // callers must test limit before this value.
    remaining = int(qint64(limit) - quantity - others);
    return true;
}

// One row of the person's order of the item after the write: the rows held are updated when
// there is one, replaced by one when there are several (the desktop may have added them).
int WebWorker::dbAddUpdateDeleteOrder(uint orderableId, int quantity, int rows, QSqlError &error)
{
    // Several rows count as not existing: they are deleted first and the order is inserted anew as
    // one row.
    const bool exists = rows == 1;
    // Records who made the change, which need not be the person the order is for: "Tarvo:WEB-aid:
    // 4, 1.3.2025, 9:5:7" is administrator 4, while the row's uid stays that of the person. Day,
    // month and time have no leading zeros.
    const QString stamp = QStringLiteral("Tarvo:WEB-%1: %2, %3")
                              .arg(session.isAdmin ? QStringLiteral("aid") : QStringLiteral("uid"))
                              .arg(session.id)
                              .arg(QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy, H:m:s")));
    QSqlQuery w(db);
    // Several rows must go before the insert; an update would write the new quantity into each of
    // them, and with two rows an order of 2 would then be counted as 4.
    if (quantity > 0 && rows > 1) {
        w.prepare(QStringLiteral("DELETE FROM cat_orders WHERE orderableID = :id AND uid = :uid"));
        w.bindValue(QStringLiteral(":id"), orderableId);
        w.bindValue(QStringLiteral(":uid"), currentUid);
        if (!w.exec()) {
            error = w.lastError();
            return OrderFailed;
        }
    }
    // Cancelling deletes the person's rows of the item however many there are. This statement has
    // neither :quantity nor :ordered, so they are bound in the other branch alone.
    if (quantity == 0) {
        w.prepare(QStringLiteral("DELETE FROM cat_orders WHERE orderableID = :id AND uid = :uid"));
    } else {
        w.prepare(exists ? QStringLiteral("UPDATE cat_orders SET quantity = :quantity, ordered = :ordered "
                                          "WHERE orderableID = :id AND uid = :uid")
                         : QStringLiteral("INSERT INTO cat_orders (orderableID, uid, quantity, ordered, delivered) "
                                          "VALUES (:id, :uid, :quantity, :ordered, NULL)"));
        w.bindValue(QStringLiteral(":quantity"), quantity);
        w.bindValue(QStringLiteral(":ordered"), stamp);
    }
    w.bindValue(QStringLiteral(":id"), orderableId);
    w.bindValue(QStringLiteral(":uid"), currentUid);
    // Nothing is rolled back here; the caller owns the transaction and undoes the whole post when
    // anything but OrderWritten comes back.
    if (!w.exec()) {
        error = w.lastError();
        return OrderFailed;
    }
    return OrderWritten;
}

// The button opens the window whose element id is "x" and the item's id. htmlCateringPage()
// creates it under the same name, so both must be changed together.
QString WebWorker::htmlInfoButton(uint orderableId) const
{
    return QStringLiteral("<button type=\"button\" data-toggle=\"modal\" data-target=\"#x%1\" style=\"border-radius:50%; "
                          "background:#1f76bd; font-family:serif;\">      <i style=\"color:#fff;\"><strong>i</strong></i></button>")
        .arg(orderableId);
}

// Builds the page body: the detail windows, the branch and person form, the day navigation and the
// order form with one table per segment. It relies on routeCatering() having settled branchId,
// currentUid and person, and the field names it writes are those that processPersonFilter() and
// checkOrderLimits() read.
QString WebWorker::htmlCateringPage(int offset, const QList<QPair<uint, QString>> &branches)
{
    dbLoadOrderLimit();
    const QDate day = QDate::currentDate().addDays(offset);
    // Without a person there is no menu at all, since the quantities shown belong to a person.
    const QList<QVariantMap> menu = currentUid ? dbGetDayMenu(day, branchId, currentUid) : QList<QVariantMap>();
    const QLocale locale = pageLocale();
    // The symbol is taken from the Slovak locale so that prices stay in euro; the page's locale
    // decides only how the number is written.
    const QString euro = QLocale(QLocale::Slovak, QLocale::Slovakia).currencySymbol();

    // The items' detail windows, in the page's language: a German page showed Slovak dialogs.
    QString out;
    for (const QVariantMap &r : menu) {
        const uint id = r.value(QStringLiteral("orderableID")).toUInt();
        const QByteArray picture = r.value(QStringLiteral("picture")).toByteArray();
        // The name and the close label are filled in together by the second call. In separate
        // calls a dish name containing a percent sign and a digit would be taken for a marker and
        // receive the next text.
        out += QStringLiteral("<div class=\"modal fade\" id=\"x%1\" tabindex=\"-1\" role=\"dialog\" aria-labelledby=\"ModalCenterTitle\" aria-hidden=\"true\">"
                              "<div class=\"modal-dialog modal-dialog-centered\" role=\"document\"><div class=\"modal-content\">"
                              "<div class=\"modal-header clearfix\"><h5 class=\"modal-title pull-left\" id=\"ModalCenterTitle\"><b>%2</b></h5>"
                              "<button type=\"button\" class=\"close pull-right\" data-dismiss=\"modal\" aria-label=\"%3\"><span aria-hidden=\"true\">&times;</span></button></div>"
                              "<div class=\"modal-body\">")
                   .arg(id)
                   .arg(Web::esc(r.value(QStringLiteral("name")).toString()), t("Zavrieť"));
        out += QStringLiteral("<p><b>%1</b>%2</p>").arg(t("Typ: "), Web::esc(r.value(QStringLiteral("typename")).toString()));
        out += QStringLiteral("<p><b>%1</b>%2</p>").arg(t("Popis: "), Web::esc(r.value(QStringLiteral("description")).toString()));
        out += QStringLiteral("<p><b>%1</b>%2</p>").arg(t("Dodávateľ: "), Web::esc(r.value(QStringLiteral("supplierName")).toString()));
        out += QStringLiteral("<p><b>%1</b></p>").arg(t("Možnosť objednávať do %1 - %2. dňa. ")
                                                          .arg(Web::esc(r.value(QStringLiteral("deadline")).toString()))
                                                          .arg(r.value(QStringLiteral("daysto")).toInt()));
        out += QStringLiteral("<p><b>%1</b>%2</p>").arg(t("Alergény: "), Web::esc(r.value(QStringLiteral("alergens")).toString()));
        out += QStringLiteral("<p><b>%1</b>%2</p>").arg(t("Cena: "), Web::esc(locale.toCurrencyString(r.value(QStringLiteral("price")).toDouble(), euro)));
        // The picture is written into the page as a data URL, so it needs no request of its own;
        // an item without one gets no image element.
        if (!picture.isEmpty())
            out += QStringLiteral("<img style=\"width:100%\" src=\"%1\" alt=\"\">").arg(QString::fromLatin1(jpegDataUrl(picture)));
        out += QStringLiteral("</div><div class=\"modal-footer\"><button type=\"button\" class=\"btn btn-secondary\" data-dismiss=\"modal\">%1</button></div>"
                              "</div></div></div>\n")
                   .arg(t("Zavrieť"));
    }

    // Branch and person.
    out += QStringLiteral("<div class=\"row filter\"><div class=\"col-md-6\"><form id=\"selectForm\" name=\"month\" method=\"post\" action=\"%1/tarvo/catering/%2\">"
                          "<input type=\"hidden\" name=\"formName\" value=\"selectForm\"><div class=\"row\">"
                          "<div class=\"col-sm-6\"><select name=\"branchId\" id=\"branchSel\" title=\"%3\" class=\"form-control input-sm\">\n")
               .arg(pathPrefix).arg(offset).arg(t("Stredisko"));
    for (const auto &b : branches)
        out += QStringLiteral("  <option value=\"%1\" %2>%3</option>\n")
                   .arg(b.first).arg(b.first == branchId ? QStringLiteral("selected") : QString(), Web::esc(b.second));
    out += QStringLiteral("</select></div>\n");
    // Only administrators choose a person; everyone else sees the branch select alone.
    if (session.isAdmin) {
        // The people model as the request left it: all branches, or the new branch's people after
        // a change of branch.
        ComboModelPeople &people = *(peopleModel ? peopleModel : setupPeopleModel());
        people.refresh(false);
        out += QStringLiteral("<div class=\"col-sm-6\"><select name=\"personUid\" id=\"personSel\" title=\"%1\" class=\"form-control input-sm\">\n")
                   .arg(t("Zamestnanec"));
        // Collected apart from the page text, because it is known only after the loop whether the
        // current person has to be put in front.
        QString options;
        bool shown = false;
        for (int row = 0; row < people.rowCount(); ++row) {
            const uint uid = people.uidAt(row);
            // The same test that cateringOrderRefusal() applies, so the people it would refuse are
            // not offered from the model.
            if (!checkCurAdminUid(uid))
                continue;
            shown = shown || uid == currentUid;
            options += QStringLiteral("  <option value=\"%1\" %2>%3</option>\n")
                           .arg(uid).arg(uid == currentUid ? QStringLiteral("selected") : QString(),
                                         Web::esc(people.data(people.index(row, 0)).toString()));
        }
        // The person whose orders the page shows is the one selected.
        if (!shown && currentUid)
            options.prepend(QStringLiteral("  <option value=\"%1\" selected>%2</option>\n").arg(currentUid).arg(Web::esc(personFullName(person))));
        out += options + QStringLiteral("</select></div>\n");
    }
    out += QStringLiteral("<div class=\"col-sm-3\"><button class=\"btn btn-sm btn-info\" id=\"monthBut\" type=\"submit\" name=\"apply\">%1</button></div>"
                          "</div></form></div></div>\n")
               .arg(t("Potvrdiť"));

    // Day navigation.
    out += QStringLiteral("<div class=\"row filter\"><div class=\"row\">"
                          "<div class=\"col-md-4 col-xs-12\"><a class=\"btn btn-info\" id=\"prevDay\" href=\"%1/tarvo/catering/%2\">&larr; %3</a></div>"
                          "<div class=\"col-md-4 col-xs-12 text-center\"><span class=\"title bold\" id=\"cateringDay\">%4</span></div>"
                          "<div class=\"col-md-4 col-xs-12\"><a class=\"btn btn-info pull-right\" id=\"nextDay\" href=\"%1/tarvo/catering/%5\">%6 &rarr;</a></div>"
                          "</div></div>\n")
               .arg(pathPrefix).arg(offset - 1)
               .arg(t("Predchádzajúci deň"), Web::esc(locale.toString(day, QStringLiteral("dddd ") + cateringDateFormat(language))))
               .arg(offset + 1)
               .arg(t("Nasledujúci deň"));

    const auto segmentTitle = [](const QString &name) {
        return QStringLiteral("<div class=\"title-style-3\"><div class=\"row text-center\"><h3>%1</h3><span class=\"title-under\"></span></div></div>\n")
            .arg(Web::esc(name));
    };
    const auto tableHead = [this](const QString &id) {
        return QStringLiteral("<table class=\"fullWidth grid tableSegment\" id=\"%1\"><thead><tr><th width=\"33%\">%2</th>"
                              "<th width=\"33%\">%3</th><th width=\"33%\">%4</th></tr></thead><tbody>\n")
            .arg(Web::esc(id), t("Typ"), t("Názov"), t("Počet"));
    };
    // Starts with the first item's segment, whose title and table are opened before the loop; the
    // loop then acts only on a change. A day without items still shows one title, with no text.
    QString segment = menu.isEmpty() ? QString() : menu.first().value(QStringLiteral("segmentName")).toString();
    out += segmentTitle(segment);
    // The form names the person it shows: a post is never taken for another one.
    out += QStringLiteral("<form id=\"cateringOrderForm\" method=\"post\"><input type=\"hidden\" name=\"formName\" value=\"orderForm\">"
                          "<input type=\"hidden\" name=\"orderLimit\" id=\"orderLimit\" value=\"%1\">"
                          "<input type=\"hidden\" name=\"personUid\" value=\"%2\">"
                          "<style>.clearfix:after{content:\"\";display:table;clear:both;} .tableSegment td{white-space:nowrap;} "
                          "input[type=number]::-webkit-inner-spin-button, input[type=number]::-webkit-outer-spin-button{-webkit-appearance:none;margin:0;} "
                          "input[type=number]{-moz-appearance:textfield;text-align:center;}</style>\n")
               .arg(orderLimit).arg(currentUid);
    bool anyInput = false;
    if (!menu.isEmpty())
        out += tableHead(segment);
    const QString buttonStyle = QStringLiteral("border-radius:2px; width:28px; padding: 2px 8px; background:#1f76bd; font-weight: bold; color:#fff;");
    for (const QVariantMap &r : menu) {
        const QString rowSegment = r.value(QStringLiteral("segmentName")).toString();
        // Closes one table and opens the next. This works because dbGetDayMenu() sorts by the
        // segment's position first, so the items of a segment follow one another.
        if (rowSegment != segment) {
            out += QStringLiteral("</tbody></table>\n") + segmentTitle(rowSegment) + tableHead(rowSegment);
            segment = rowSegment;
        }
        const uint id = r.value(QStringLiteral("orderableID")).toUInt();
        const bool enabled = r.value(QStringLiteral("enabled")).toBool();
        const QString quantity = QString::number(r.value(QStringLiteral("quantity")).toInt());
        const QString first = QStringLiteral("<td>%1 %2</td><td>%3</td>")
                                  .arg(htmlInfoButton(id), Web::esc(r.value(QStringLiteral("typename")).toString()),
                                       Web::esc(r.value(QStringLiteral("name")).toString()));
        // An informative item is never ordered; a closed one only by an administrator.
        if ((!session.isAdmin && !enabled) || r.value(QStringLiteral("informative")).toBool()) {
            // This row has no input, so the item is missing from the post, and an item missing
            // from the post is left untouched. An order already placed therefore survives when the
            // form is sent after the deadline.
            out += QStringLiteral("<tr id=\"row%1\" style=\"background-color:#eee; color:#222;\">%2<td class=\"alCenter\">%3</td></tr>\n")
                       .arg(id).arg(first, quantity);
            continue;
        }
        anyInput = true;
        // The input's name is the bare item id, which is how checkOrderLimits() recognises items.
        // It is readonly and not disabled, because browsers send readonly fields and leave out
        // disabled ones. The red background marks an item closed for ordering that an
        // administrator may still change.
        out += QStringLiteral("<tr id=\"row%1\"%2>%3<td class=\"alCenter\">"
                              "<button type=\"button\" style=\"%4\" onclick=\"decrease(%1, this)\">-</button> "
                              "<input type=\"number\" name=\"%1\" id=\"%1\" class=\"%5\" data-type=\"%5\" style=\"width:3em\" value=\"%6\" min=\"0\"%7 readonly> "
                              "<button type=\"button\" style=\"%4\" onclick=\"increase(%1, this)\">+</button></td></tr>\n")
                   .arg(id)
                   .arg(enabled ? QString() : QStringLiteral(" style=\"background-color:#e99; color:#222;\""), first, buttonStyle,
                        Web::esc(r.value(QStringLiteral("typename")).toString()), quantity,
                        orderLimit > 0 ? QStringLiteral(" max=\"1\"") : QString());
    }
    if (!menu.isEmpty())
        out += QStringLiteral("</tbody></table>\n");
    // With no row that can be changed there is nothing to send, so the submit button is left out.
    if (anyInput)
        out += QStringLiteral("<br><div class=\"text-center\"><button type=\"submit\" class=\"btn btn-primary\" id=\"cateringOrderSubmit\" name=\"apply\">%1</button></div>")
                   .arg(t("Potvrdiť zmeny"));
    out += QStringLiteral("</form>\n");
    appendTplValue(QStringLiteral("scripts"), QStringLiteral("<script src=\"/tarvo/files/catering.js\"></script>\n"));
    return out;
}
