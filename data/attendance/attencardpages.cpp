/*
 * Feeds a report engine one page per person while holding a single card in memory. page() prepares
 * cards through prepareFrom() when none is stored yet for the index, spill() appends them to a
 * temporary file, and page() then reads one back into `m_card` and adapts the shared page element
 * to it. The engine's value and row-count questions are answered from that card while `m_current`
 * names its page. A failure sets `m_failed`, after which page() returns null elements.
 */
#include "attencardpages.h"

#include <QDataStream>
#include <QDir>

AttenCardPages::AttenCardPages(AttenCard &card, const QList<AttenCard::Person> &people, int monthKey, uint monthBegin,
                               uint monthEnd, FakeAtten *fake)
    : m_card(card), m_people(people), m_monthKey(monthKey), m_monthBegin(monthBegin), m_monthEnd(monthEnd), m_fake(fake),
      m_spill(QDir::temp().filePath(QStringLiteral("tarvo-cards-XXXXXX")))
{
}

// The lambdas hold `this` while the connections end with the engine, so this object must outlive
// the engine's use of it.
void AttenCardPages::attach(RptEngine &engine)
{
    engine.setPageSource(this);
    m_card.setEngine(engine);
    QObject::connect(&engine, &RptEngine::setValue, &engine,
                     [this](int recNo, const QString &name, QVariant &v, int page) { value(recNo, name, v, page); },
                     Qt::DirectConnection);
    QObject::connect(&engine, &RptEngine::setDSInfo, &engine,
                     [this](DataSetInfo &info) { info.recordCount = dayCount(info.reportPage); }, Qt::DirectConnection);
}

void AttenCardPages::value(int recNo, const QString &name, QVariant &v, int page) const
{
    // The loaded card sits at position 0 of `m_card` whatever its page number; for another page
    // `v` stays as it came.
    if (page == m_current)
        m_card.value(recNo, name, v, 0);
}

int AttenCardPages::dayCount(int page) const
{
    return page == m_current ? m_card.dayCount(0) : 0;
}

bool AttenCardPages::spill(const QList<QVariantMap> &days, const QVariantMap &sums,
                           const QList<QPair<QString, QString>> &inters, const QList<QPair<QString, QString>> &funds)
{
    if (!m_spill.isOpen() && !m_spill.open())
        return false;
    // Reading in page() moves the file position, so each card is written explicitly at the end.
    const qint64 at = m_spill.size();
    if (!m_spill.seek(at))
        return false;
    QDataStream out(&m_spill);
    // page() reads these four in the same order; change both together.
    out << days << sums << inters << funds;
    if (out.status() != QDataStream::Ok)
        return false;
    // Recorded after a good write, so that the offset's position in the list equals the person's
    // index.
    m_offsets << at;
    return true;
}

// Prepares the batch of people that starts at `index` and keeps each card in the spill file.
bool AttenCardPages::prepareFrom(int index)
{
    // Of 450 people, index 400 gives min(450, 600) = 450, a last batch of 50; with `m_fake` a
    // batch is one person.
    const int end = int(qMin(m_people.size(), qsizetype(index) + (m_fake ? 1 : BatchSize)));
    for (int i = index; i < end; ++i)
        if (preparing && !preparing(i))
            return false;
    // Loading appends, so old cards must go first, and no page is current until page() loads one.
    m_card.clear();
    m_current = -1;
    if (m_fake) {
        if (m_card.load(m_people.at(index), m_monthKey, m_monthBegin, m_monthEnd, m_fake) < 0)
            return false;
        return spill(m_card.dayLists.value(0), m_card.sumsList.value(0), m_card.interRows, m_card.fundRows);
    }
    QList<QList<QPair<QString, QString>>> inters, funds;
    if (!m_card.loadStored(m_people.mid(index, end - index), m_monthKey, m_monthBegin, m_monthEnd, &inters, &funds))
        return false;
    for (int k = 0; k < end - index; ++k)
        if (!spill(m_card.dayLists.at(k), m_card.sumsList.at(k), inters.at(k), funds.at(k)))
            return false;
    return true;
}

bool AttenCardPages::prepareAll()
{
    // Goes on after the cards already stored; each successful round adds at least one offset, so
    // the loop ends.
    while (!m_failed && m_offsets.size() < m_people.size())
        if (!prepareFrom(int(m_offsets.size())))
            m_failed = true;
    m_card.clear();
    m_current = -1;
    return !m_failed;
}

QDomElement AttenCardPages::page(int index)
{
    if (m_failed || index < 0 || index >= m_people.size())
        return QDomElement();
    // Unprepared pages must be asked for in order: with 200 cards stored, index 200 loads the next
    // batch and 201 fails. Stored pages may be asked for in any order, repeatedly.
    if (index >= m_offsets.size() && (index != m_offsets.size() || !prepareFrom(index))) {
        m_failed = true;
        m_card.clear();
        m_current = -1;
        return QDomElement();
    }
    QList<QVariantMap> days;
    QVariantMap sums;
    QList<QPair<QString, QString>> inters, funds;
    m_spill.seek(m_offsets.at(index));
    QDataStream in(&m_spill);
    in >> days >> sums >> inters >> funds;
    if (in.status() != QDataStream::Ok) {
        m_failed = true;
        return QDomElement();
    }
    m_card.clear();
    m_card.dayLists << days;
    m_card.sumsList << sums;
    m_card.interRows = inters;
    m_card.fundRows = funds;
    m_current = index;
    // One page element, made from the template once and given each card's footer in turn.
    if (m_page.isNull()) {
        m_doc = QDomDocument(QStringLiteral("report"));
        QDomElement root = m_doc.createElement(QStringLiteral("Reports"));
        m_doc.appendChild(root);
        m_page = m_card.adaptedPage(index + 1, m_doc);
        if (m_page.isNull()) {
            m_failed = true;
            return QDomElement();
        }
        root.appendChild(m_page);
    } else if (!m_card.readaptPage(m_page, index + 1)) {
        m_failed = true;
        return QDomElement();
    }
    // The same element is returned each time, so the next call changes the page handed out before.
    return m_page;
}
