#pragma once

#include "attencard.h"
#include "rptengine.h"

#include <QTemporaryFile>
#include <functional>

class FakeAtten;

// The attendance cards of many people as one document for the report engine, one page per
// person. The people's rows are read in batches as the engine first asks for their pages (or
// recalculated one by one through `fake`); each prepared card is kept in a temporary file, not in
// memory, until the engine asks for its page to draw it (again, where it counted the sheets
// first). `card` carries the texts and settings of the print and, while the engine works on a
// page, that page's card alone.
class AttenCardPages : public RptPageSource
{
public:
    AttenCardPages(AttenCard &card, const QList<AttenCard::Person> &people, int monthKey, uint monthBegin,
                   uint monthEnd, FakeAtten *fake = nullptr);

    // People read with one statement per table.
    static constexpr int BatchSize = 200;

    int pageCount() override { return int(m_people.size()); }
    QDomElement page(int index) override;

    // For the engine's setValue and setDSInfo: the values of the page it is working on.
    void value(int recNo, const QString &name, QVariant &value, int page) const;
    int dayCount(int page) const;
    // Connects both to the engine (directly: they answer through their arguments).
    void attach(RptEngine &engine);

    // Prepares every card now (otherwise the engine's first pass does); false when a card
    // could not be prepared or `preparing` stopped.
    bool prepareAll();
    // Called before each person is prepared (index from 0); false stops the document.
    std::function<bool(int index)> preparing;
    // A card could not be prepared (its rows could not be read or recalculated) or stopped.
    bool failed() const { return m_failed; }

private:
    bool prepareFrom(int index);
    bool spill(const QList<QVariantMap> &days, const QVariantMap &sums, const QList<QPair<QString, QString>> &inters,
               const QList<QPair<QString, QString>> &funds);

    AttenCard &m_card;
    QList<AttenCard::Person> m_people;
    int m_monthKey;
    uint m_monthBegin;
    uint m_monthEnd;
    FakeAtten *m_fake;
    QTemporaryFile m_spill;
    QDomDocument m_doc;       // of the page element
    QDomElement m_page;       // given for every page, adapted to its card
    QList<qint64> m_offsets;  // of each prepared card in the spill file
    int m_current = -1;       // the page whose card `m_card` holds
    bool m_failed = false;
};
