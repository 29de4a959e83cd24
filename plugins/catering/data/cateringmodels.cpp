/*
 * Reads the catering tables into Qt models and filters them for views. Table-backed models run one
 * fixed SELECT through setModelQuery, while the allergen, branch and supplier classes also build
 * separate QStandardItemModel objects, which are snapshots: later database changes appear only
 * when they are requested again. The proxies address source columns by number, so the column order
 * of a source is a contract with them. A failed query is logged and leaves an empty result. Fixed
 * labels go through CateringText, which keeps their source text for a later change of language.
 */
#include "cateringmodels.h"

#include "cateringfailure.h"
#include "cateringglob.h"
#include "cateringtext.h"

#include <QBrush>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtDebug>

namespace {
// Runs the query, then labels its columns from left to right. The order matters: QSqlQueryModel
// refuses a header for a column that does not exist, and the columns come only with the query.
// `name` is both the log prefix and the translation context, so it must equal the context the
// caller gives to QT_TRANSLATE_NOOP.
void setModelQuery(QSqlQueryModel *m, const QSqlDatabase &db, const QString &sql, const char *name,
                   std::initializer_list<const char *> headers)
{
    m->setQuery(sql, db);
    if (m->lastError().isValid()) {
        qCritical("%s - setQuery ERROR: %s", name, qPrintable(CateringFailure::codeAndText(m->lastError())));
        return;
    }
    int section = 0;
    for (const char *header : headers)
        CateringText::setHeader(m, section++, name, header);
}
} // namespace

// Starts empty: unlike TypeModel and AlergenModel, nothing is read until refresh() is called.
FoodModel::FoodModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db)
{
}

void FoodModel::refresh()
{
    // FoodProxyModel reads typeID, name and description as columns 1, 2 and 3, which is their
    // place in this SELECT. Reordering the fields would break its filter as well as the header
    // list below, which is matched by position.
    setModelQuery(this, m_db, QStringLiteral("SELECT foodID, typeID, name, description, picture, price, supplierID FROM cat_foods"),
                  "FoodModel",
                  {QT_TRANSLATE_NOOP("FoodModel", "ID jedla"), QT_TRANSLATE_NOOP("FoodModel", "ID druhu jedla"),
                   QT_TRANSLATE_NOOP("FoodModel", "Názov"), QT_TRANSLATE_NOOP("FoodModel", "Popis"),
                   QT_TRANSLATE_NOOP("FoodModel", "Obrázok"), QT_TRANSLATE_NOOP("FoodModel", "Cena"),
                   QT_TRANSLATE_NOOP("FoodModel", "ID dodávateľa")});
}

TypeModel::TypeModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db)
{
    refresh();
}

void TypeModel::refresh()
{
    setModelQuery(this, m_db, QStringLiteral("SELECT typeID, name, position FROM cat_types ORDER BY position"), "TypeModel",
                  {QT_TRANSLATE_NOOP("TypeModel", "ID druhu jedla"), QT_TRANSLATE_NOOP("TypeModel", "Typ jedla")});
}

AlergenModel::AlergenModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db)
{
    refresh();
}

void AlergenModel::refresh()
{
    setModelQuery(this, m_db, QStringLiteral("SELECT alergenID, title, description FROM cat_alergens"), "AlergenModel",
                  {QT_TRANSLATE_NOOP("AlergenModel", "ID alergénu"), QT_TRANSLATE_NOOP("AlergenModel", "názov alergénu"),
                   QT_TRANSLATE_NOOP("AlergenModel", "popis alergénu")});
}

// Returns the titles of one food's allergens, found through the link table cat_foodalergen. After
// a failed query the list is empty, which a caller cannot tell from a food without allergens.
QStringList AlergenModel::loadFoodAlergens(uint foodID)
{
    QStringList titles;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT cat_alergens.alergenID, cat_alergens.title, cat_alergens.description FROM cat_alergens "
                             "JOIN cat_foodalergen ON cat_alergens.alergenID = cat_foodalergen.alergenID JOIN cat_foods "
                             "ON cat_foodalergen.foodID = cat_foods.foodID WHERE cat_foods.foodID=:foodID"));
    q.bindValue(QStringLiteral(":foodID"), foodID);
    if (!q.exec()) {
        qCritical("AlergenModel - foodalergen load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return titles;
    }
    while (q.next())
        titles << q.value(1).toString();
    return titles;
}

// Builds the list from two halves of a UNION: allergens not linked to the food with state 0,
// linked ones with state 1. Each allergen falls into one half only, and the final ORDER BY sorts
// the joined result, so checked and unchecked rows are mixed by id. With allergens 1, 2, 3 and a
// link to 2 the states read 0, 1, 0.
QStandardItemModel *AlergenModel::checkableAlergens(uint foodID)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT cat_alergens.alergenID, 0 AS state, title FROM cat_alergens WHERE cat_alergens.alergenID NOT IN "
                             "(SELECT cat_foodalergen.alergenID FROM cat_foodalergen WHERE cat_foodalergen.foodID=:foodID) UNION "
                             "SELECT cat_alergens.alergenID, 1 AS state, title FROM cat_alergens JOIN cat_foodalergen "
                             "ON cat_alergens.alergenID = cat_foodalergen.alergenID WHERE cat_foodalergen.foodID=:foodID ORDER BY alergenID"));
    q.bindValue(QStringLiteral(":foodID"), foodID);
    if (!q.exec()) {
        qCritical("AlergenModel - foodalergen load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        auto *title = new QStandardItem(q.value(2).toString());
        title->setCheckable(true);
        title->setCheckState(q.value(1).toBool() ? Qt::Checked : Qt::Unchecked);
        // The title with its check box is column 0 and the id column 1, the reverse of the
        // supplier lists below.
        model->appendRow({title, new QStandardItem(q.value(0).toString())});
    }
    return model;
}

// Starts empty, like FoodModel; refresh() loads the rows.
SegmentModel::SegmentModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db)
{
}

void SegmentModel::refresh()
{
    setModelQuery(this, m_db, QStringLiteral("SELECT segmentID, name, start, position FROM cat_segments ORDER BY position"),
                  "SegmentModel",
                  {QT_TRANSLATE_NOOP("SegmentModel", "ID segmentu"), QT_TRANSLATE_NOOP("SegmentModel", "Názov segmentu"),
                   QT_TRANSLATE_NOOP("SegmentModel", "Začiatok segmentu"), QT_TRANSLATE_NOOP("SegmentModel", "Pozícia segmentu")});
}

FoodProxyModel::FoodProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
}

// Keeps the text as typed, because matchesAllWords lower-cases the filter itself. invalidate()
// makes the proxy test every row again.
void FoodProxyModel::textCatcher(const QString &text)
{
    m_text = text;
    invalidate();
}

void FoodProxyModel::typeCatcher(int typeID)
{
    m_type = typeID;
    invalidate();
}

bool FoodProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    // Only the name is shown. The row filter still needs the type and the description, so it reads
    // them from the source model, where they remain reachable.
    return sourceColumn == 2;
}

bool FoodProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &parent) const
{
    QAbstractItemModel *m = sourceModel();
    const int type = m->index(sourceRow, 1, parent).data().toInt();
    // The text must be lower-cased here, as matchesAllWords expects. The blank keeps the end of
    // the name from running into the description. Each word may match in either part: "kur ryž"
    // accepts a food named "Kuracie prsia" described as "s ryžou".
    const QString candidate = m->index(sourceRow, 2, parent).data().toString().toLower() + QLatin1Char(' ') +
                              m->index(sourceRow, 3, parent).data().toString().toLower();
    if (!CateringGlob::matchesAllWords(m_text, candidate))
        return false;
    // Type 0 stands for no restriction, so the text alone decides.
    return m_type == 0 || m_type == type;
}

BranchModel::BranchModel(const QSqlDatabase &db, uint adminID, bool adminKnown, QObject *parent)
    : QSqlQueryModel(parent), m_db(db), m_aid(adminID), m_known(adminKnown)
{
}

// Builds the branch list with the id in column 0 and the name in column 1. The third query column
// tells whether the administrator manages the branch: -1 means no, anything else yes. The result
// has no parent, so the caller must delete it; after a failed query it lacks even the first row.
QStandardItemModel *BranchModel::adminBranches()
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    const bool restricted = m_aid != 0;
    if (restricted) {
        // The administrator is tested in the ON clause, not in a WHERE, so branches without a link
        // to him stay in the result. For those bm.aid is NULL, the comparison is not true and IF
        // yields -1.
        q.prepare(QStringLiteral("SELECT b.bid, b.name, IF(bm.aid>0,1, -1) aid FROM branches b "
                                 "LEFT JOIN bradm bm ON bm.bid = b.bid AND bm.aid = :aid"));
        q.bindValue(QStringLiteral(":aid"), m_aid);
    } else {
        // Administrator 0 has no links to look up; the constant 0 is not -1, so each branch counts
        // as managed as long as m_known is true.
        q.prepare(QStringLiteral("SELECT bid, name, 0 aid FROM branches"));
    }
    if (!q.exec()) {
        qCritical("BranchModel - adminBranches ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    const QBrush white(QColor(QStringLiteral("white")));
    auto *none = new QStandardItem(QString());
    auto *noneName = new QStandardItem;
    CateringText::setText(noneName, "BranchModel", QT_TRANSLATE_NOOP("BranchModel", "- bez strediska -"));
    // The id cell of this row holds empty text, which reads as 0 when converted to a number.
    // ManagedRole is set on both cells of a row, so an index in either column answers the
    // question.
    none->setData(m_known, ManagedRole);
    noneName->setData(m_known, ManagedRole);
    noneName->setBackground(white);
    noneName->setEditable(false);
    model->appendRow({none, noneName});
    while (q.next()) {
        // Without a known administrator nothing is managed, even though m_aid may be 0 and the
        // query then gives 0 for each branch.
        const bool managed = m_known && q.value(2).toInt() != -1;
        auto *id = new QStandardItem(q.value(0).toString());
        auto *name = new QStandardItem(q.value(1).toString());
        name->setEditable(false);
        name->setBackground(white);
        id->setData(managed, ManagedRole);
        name->setData(managed, ManagedRole);
        if (!managed) {
            name->setEnabled(false);
            name->setBackground(QBrush(QColor(QStringLiteral("lightGray"))));
            CateringText::setToolTip(name, "BranchModel", QT_TRANSLATE_NOOP("BranchModel", "Stredisko nieje priradené administrátorovi."));
        }
        model->appendRow({id, name});
    }
    return model;
}

MenuProxyModel::MenuProxyModel(QObject *parent, int supplierID) : QSortFilterProxyModel(parent), m_supplierID(supplierID)
{
}

bool MenuProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    // Column 13 holds the limit and appears only while m_showLimit is set; 2 is the name and 9 the
    // ordered portions.
    return sourceColumn == 2 || sourceColumn == 9 || (sourceColumn == 13 && m_showLimit);
}

// Drops meal type headers without items, then applies the supplier. A header is a row whose column
// 0 reads as zero. It goes when it is the last row or when the next row is a header too: for ids
// 0, 5, 0, 0, 7 the third row is hidden and the fourth stays.
bool MenuProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &parent) const
{
    QAbstractItemModel *m = sourceModel();
    // Empty text is excluded first, because toInt() would turn it into 0 and make the row look
    // like a header.
    auto isZero = [](const QVariant &v) { return !v.toString().isEmpty() && v.toString().toInt() == 0 && v.toString() != QLatin1String("-1"); };
    if (isZero(m->index(sourceRow, 0, parent).data())) {
        if (sourceRow + 1 >= m->rowCount(parent) || isZero(m->index(sourceRow + 1, 0, parent).data()))
            return false;
    }
    // -1 means no supplier was chosen. Otherwise each remaining row, a header included, must carry
    // the supplier in column 10 and a portion count above 0 in column 9.
    if (m_supplierID == -1)
        return true;
    return m->index(sourceRow, 10, parent).data().toInt() == m_supplierID && m->index(sourceRow, 9, parent).data().toInt() > 0;
}

DayMenuProxyModel::DayMenuProxyModel(const QDate &date, int segmentID, int uid, QObject *parent)
    : QSortFilterProxyModel(parent), m_uid(uid), m_segmentID(segmentID), m_date(date)
{
}

// The limit column comes and goes with this flag, so the filter has to be evaluated again at once.
void DayMenuProxyModel::setShowLimit(bool show)
{
    m_showLimit = show;
    invalidate();
}

void DayMenuProxyModel::setDate(const QDate &date)
{
    m_date = date;
}

void DayMenuProxyModel::setUid(int uid)
{
    m_uid = uid;
}

// Tells whether a source row is an item of the chosen segment and day. Of m_uid only the value -1
// matters here: with any other value column 9 must be above 0, so the source has to supply the
// portions that belong to that person.
bool DayMenuProxyModel::isDayItem(int r, const QModelIndex &parent) const
{
    const QAbstractItemModel *m = sourceModel();
    const QString segment = m->index(r, 4, parent).data().toString();
    // The empty test comes first because empty text converts to 0 and would otherwise match a
    // segment id of 0.
    if (segment.isEmpty() || segment.toInt() != m_segmentID || m->index(r, 5, parent).data().toDate() != m_date)
        return false;
    return m_uid == -1 || m->index(r, 9, parent).data().toInt() > 0;
}

// Items are decided by isDayItem alone. A header looks ahead through its own group, up to the next
// header. With ids 0, 11, 12, 0, 13 and only 12 matching, the first header is shown because of 12,
// and the second is hidden because 13 fails.
bool DayMenuProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &parent) const
{
    const QAbstractItemModel *m = sourceModel();
    if (isDayItem(sourceRow, parent))
        return true;
    const int rows = m->rowCount(parent);
    // The last row has nothing below it, so it cannot be a header worth showing. A non-zero id is
    // an item that has already failed the test above.
    if (sourceRow >= rows - 1 || m->index(sourceRow, 0, parent).data().toInt() != 0)
        return false;
    // A meal type's header: shown when one of its foods is.
    for (int r = sourceRow + 1; r < rows; ++r) {
        if (m->index(r, 0, parent).data().toInt() == 0)
            return false;
        if (isDayItem(r, parent))
            return true;
    }
    return false;
}

bool DayMenuProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return sourceColumn == 2 || sourceColumn == 9 || (sourceColumn == 13 && m_showLimit);
}

SupplierModel::SupplierModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db)
{
}

// Fills this model itself rather than a new one. On failure the error is logged before clear(),
// since clear() also resets lastError().
bool SupplierModel::loadAllSuppliers()
{
    setQuery(QStringLiteral("SELECT supplierID, name FROM cat_suppliers"), m_db);
    if (lastError().isValid()) {
        qCritical("SupplierModel - loadAllSuppliers ERROR: %s", qPrintable(CateringFailure::codeAndText(lastError())));
        clear();
        return false;
    }
    return true;
}

// Lists the suppliers linked to a branch, or for 0 those linked without a branch. The rows have no
// check boxes. The row for all suppliers is added only when there is a choice: two suppliers give
// three rows, one supplier gives one row, and none gives an empty model.
QStandardItemModel *SupplierModel::checkableSuppliers(uint bid)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    q.prepare(bid ? QStringLiteral("SELECT sup.supplierID, sup.name FROM cat_suppliers AS sup LEFT JOIN cat_supplierbranch AS csb "
                                   "ON csb.supplierID=sup.supplierID WHERE csb.bid=:bid")
                  // Only linked suppliers: a supplier without any link row has a NULL bid in the join too.
                  : QStringLiteral("SELECT sup.supplierID, sup.name FROM cat_suppliers AS sup LEFT JOIN cat_supplierbranch AS csb "
                                   "ON csb.supplierID=sup.supplierID WHERE csb.bid IS NULL AND csb.supplierID IS NOT NULL"));
    // The placeholder exists only in the first of the two statements, so it is bound under the
    // same condition.
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (!q.exec()) {
        qCritical("SupplierModel - checkableSuppliers load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        auto *name = new QStandardItem(q.value(1).toString());
        name->setEditable(false);
        model->appendRow({new QStandardItem(q.value(0).toString()), name});
    }
    if (model->rowCount() > 1) {
        auto *all = new QStandardItem;
        CateringText::setText(all, "SupplierModel", QT_TRANSLATE_NOOP("SupplierModel", "- všetci dodávatelia -"));
        all->setEditable(false);
        model->insertRow(0, {new QStandardItem(QStringLiteral("0")), all});
    }
    return model;
}

// Lists suppliers whether linked or not: the branch is tested in the ON clause, so a supplier
// without a link stays, with NULL in column 4. For branch 0 a linked row has a NULL bid as well,
// so the link's supplierID is selected in its place. Supplier 7 linked without a branch gives 7
// and is checked; unlinked it gives NULL, which reads as 0.
QStandardItemModel *SupplierModel::loadBranchLinks(uint bid, bool checkable)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    q.prepare(bid ? QStringLiteral("SELECT sup.supplierID, sup.name, sup.description, sup.deadline, csb.bid, sup.shortcut, sup.daysto "
                                   "FROM cat_suppliers AS sup LEFT JOIN cat_supplierbranch AS csb ON csb.supplierID=sup.supplierID "
                                   "AND csb.bid=:bid")
                  : QStringLiteral("SELECT sup.supplierID, sup.name, sup.description, sup.deadline, csb.supplierID AS bid, "
                                   "sup.shortcut, sup.daysto FROM cat_suppliers AS sup LEFT JOIN cat_supplierbranch AS csb "
                                   "ON csb.supplierID=sup.supplierID AND csb.bid IS NULL"));
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (!q.exec()) {
        qCritical("SupplierModel - checkableSuppliers load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        auto *name = new QStandardItem(q.value(1).toString());
        name->setEditable(false);
        name->setCheckable(checkable);
        // The state is set even when `checkable` is false, so the link can still be displayed
        // while the user cannot change it.
        name->setCheckState(q.value(4).toInt() > 0 ? Qt::Checked : Qt::Unchecked);
        QList<QStandardItem *> row{new QStandardItem(q.value(0).toString()), name};
        // Copies the remaining fields in query order, so model columns 2 to 6 have the same
        // numbers as in the SELECT.
        for (int c = 2; c <= 6; ++c)
            row << new QStandardItem(q.value(c).toString());
        model->appendRow(row);
    }
    return model;
}

QStandardItemModel *SupplierModel::loadBranchMails(uint bid)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    // SQL never finds NULL with "=", so branch 0 needs its own statement with IS NULL.
    q.prepare(bid ? QStringLiteral("SELECT branchMailID, mail, bid FROM cat_branchmails WHERE bid=:bid")
                  : QStringLiteral("SELECT branchMailID, mail, bid FROM cat_branchmails WHERE bid IS NULL"));
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (!q.exec()) {
        qCritical("SupplierModel - loadBranchMails load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        auto *mail = new QStandardItem(q.value(1).toString());
        mail->setEditable(false);
        model->appendRow({new QStandardItem(q.value(0).toString()), mail, new QStandardItem(q.value(2).toString())});
    }
    return model;
}

// Collects order addresses by branch; supplierID 0 means each linked supplier. The second LEFT
// JOIN keeps a supplier without an address as one row with empty mail, while a supplier with two
// addresses gives two rows.
QStandardItemModel *SupplierModel::loadSupplierMails(uint supplierID, uint bid)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    // Only linked suppliers: a supplier without any link row has a NULL bid in the join too.
    QString condition = bid ? QStringLiteral("csb.bid=:bid") : QStringLiteral("csb.bid IS NULL AND csb.supplierID IS NOT NULL");
    if (supplierID)
        condition += QStringLiteral(" AND sup.supplierID=:supplierID");
    q.prepare(QStringLiteral("SELECT sup.supplierID, csm.mail FROM cat_suppliers AS sup LEFT JOIN cat_supplierbranch AS csb "
                             "ON csb.supplierID=sup.supplierID LEFT JOIN cat_suppliermails AS csm ON sup.supplierID=csm.supplierID"
                             " WHERE ") + condition);
    // Both values are bound under the conditions that put their placeholders into the statement;
    // the two tests must change together.
    if (bid)
        q.bindValue(QStringLiteral(":bid"), bid);
    if (supplierID)
        q.bindValue(QStringLiteral(":supplierID"), supplierID);
    if (!q.exec()) {
        qCritical("SupplierModel - loadSupplierMails load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        auto *mail = new QStandardItem(q.value(1).toString());
        mail->setEditable(false);
        model->appendRow({new QStandardItem(q.value(0).toString()), mail});
    }
    return model;
}

// 09:30 and 2 give "09:30 - 2 dní pred výdajom." before translation. The blank before "dní" is
// part of the translated text, so a translation has to keep it.
QString SupplierModel::supplierTimeText(const QTime &sendtime, uint daysto)
{
    return sendtime.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ") + QString::number(daysto) +
           tr(" dní pred výdajom.");
}

QStandardItemModel *SupplierModel::loadSupplierTimes(uint supplierID)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT proMailDelayID, supplierID, sendtime, daysto FROM cat_promailsdelay "
                             "WHERE supplierID=:supplierID ORDER BY daysto, sendtime"));
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    if (!q.exec()) {
        qCritical("SupplierModel - loadSupplierMails load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        const QTime sendtime = q.value(2).toTime();
        const uint daysto = q.value(3).toUInt();
        auto *text = new QStandardItem(supplierTimeText(sendtime, daysto));
        text->setEditable(false);
        auto *supplier = new QStandardItem;
        // The raw values are kept under TimeValueRole with their own types, so a caller can use
        // them without parsing the sentence in column 1. These three cells have no display text.
        supplier->setData(q.value(1).toUInt(), TimeValueRole);
        auto *time = new QStandardItem;
        time->setData(sendtime, TimeValueRole);
        auto *days = new QStandardItem;
        days->setData(daysto, TimeValueRole);
        model->appendRow({new QStandardItem(q.value(0).toString()), text, supplier, time, days});
    }
    return model;
}

// Here supplierID 0 is an ordinary value and does not mean all suppliers, unlike in
// loadSupplierMails.
QStandardItemModel *SupplierModel::loadMailsOfSupplier(uint supplierID)
{
    auto *model = new QStandardItemModel;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT supplierMailID, mail, supplierID FROM cat_suppliermails WHERE supplierID=:supplierID"));
    q.bindValue(QStringLiteral(":supplierID"), supplierID);
    if (!q.exec()) {
        qCritical("SupplierModel - loadSupplierMails load ERROR: %s", qPrintable(CateringFailure::codeAndText(q.lastError())));
        return model;
    }
    while (q.next()) {
        auto *mail = new QStandardItem(q.value(1).toString());
        mail->setEditable(false);
        model->appendRow({new QStandardItem(q.value(0).toString()), mail, new QStandardItem(q.value(2).toString())});
    }
    return model;
}
