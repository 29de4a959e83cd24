/*
 * Sets translated texts on items and headers and remembers where each came from. The setters store
 * the context and source string under a role of their own beside the visible text; retranslate()
 * later reads these pairs and translates them again. Cells without such a pair, such as names from
 * the database, are left alone.
 */
#include "cateringtext.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QStringList>

namespace CateringText {

namespace {
QStringList kept(const char *context, const char *source)
{
    // The source is read as UTF-8 because it holds letters such as "á"; translated() turns it back
    // into the same bytes, which the lookup needs.
    return {QString::fromLatin1(context), QString::fromUtf8(source)};
}

// The translation of a kept {context, source}; null when nothing was kept.
QString translated(const QVariant &v)
{
    const QStringList s = v.toStringList();
    if (s.size() != 2)
        return QString();
    return QCoreApplication::translate(s.at(0).toLatin1().constData(), s.at(1).toUtf8().constData());
}
// A list model gets the column of its header, as setHorizontalHeaderItem gives it.
void ensureColumn(QAbstractItemModel *model, int section)
{
    // Only a QStandardItemModel can grow here. Any other model must already have the column, so a
    // query model has to run its query first.
    if (auto *list = qobject_cast<QStandardItemModel *>(model); list && section >= list->columnCount())
        list->setColumnCount(section + 1);
}
} // namespace

void setText(QStandardItem *item, const char *context, const char *source)
{
    item->setData(kept(context, source), SourceRole);
    item->setText(QCoreApplication::translate(context, source));
}

void setToolTip(QStandardItem *item, const char *context, const char *source)
{
    item->setData(kept(context, source), ToolTipSourceRole);
    item->setToolTip(QCoreApplication::translate(context, source));
}

void setHeader(QAbstractItemModel *model, int section, const char *context, const char *source)
{
    ensureColumn(model, section);
    model->setHeaderData(section, Qt::Horizontal, kept(context, source), SourceRole);
    model->setHeaderData(section, Qt::Horizontal, QCoreApplication::translate(context, source), Qt::EditRole);
}

void setHeaderToolTip(QAbstractItemModel *model, int section, const char *context, const char *source)
{
    ensureColumn(model, section);
    model->setHeaderData(section, Qt::Horizontal, kept(context, source), ToolTipSourceRole);
    model->setHeaderData(section, Qt::Horizontal, QCoreApplication::translate(context, source), Qt::ToolTipRole);
}

// Call this after the new translator is installed, since the lookup uses the current ones. It
// visits the horizontal headers and top-level cells; child rows are not visited. A null model is
// accepted.
void retranslate(QAbstractItemModel *model)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = translated(model->headerData(c, Qt::Horizontal, SourceRole));
        if (!text.isNull())
            model->setHeaderData(c, Qt::Horizontal, text, Qt::EditRole);
        const QString tip = translated(model->headerData(c, Qt::Horizontal, ToolTipSourceRole));
        if (!tip.isNull())
            model->setHeaderData(c, Qt::Horizontal, tip, Qt::ToolTipRole);
    }
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            const QString text = translated(i.data(SourceRole));
            if (!text.isNull())
                model->setData(i, text, Qt::EditRole);
            const QString tip = translated(i.data(ToolTipSourceRole));
            if (!tip.isNull())
                model->setData(i, tip, Qt::ToolTipRole);
        }
}

} // namespace CateringText
