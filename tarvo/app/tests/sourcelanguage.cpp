/*
 * Collects the Slovak texts left in a window's widgets by judging each text against a per-language
 * catalogue kept for the life of the process. loadCatalogue() fills that catalogue from the
 * translation file, and untranslated() then walks the widgets and passes each text through
 * isSourceLanguage(). Load the language before scanning: without its catalogue only the letter
 * test works, so Slovak words without special letters go unnoticed. Catalogue keys and screen
 * texts go through the same normalization, which is what lets them meet.
 */
#include "sourcelanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QWidget>
#include <QXmlStreamReader>

namespace SourceLanguage {

namespace {

// Lower-case language code to normalized Slovak source texts, so "DE" and "de" share one entry.
QHash<QString, QSet<QString>> g_catalogues;

// The final trim matters because cutting punctuation can bare a space: "&Meno :" becomes "Meno :",
// then "Meno " and at last "Meno". Case is kept, so lookups are case-sensitive.
QString normalized(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

// Markup would keep a label's text from equalling a catalogue key, so rich text is reduced to its
// words first.
QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The model behind any proxies.
const QAbstractItemModel *sourceModel(const QAbstractItemModel *m)
{
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(m))
        m = proxy->sourceModel();
    return m;
}

// Only standard item and string list models count as built by a form; a null model or any other
// class is taken for data, so callers skip its items.
bool holdsData(const QAbstractItemModel *m)
{
    m = sourceModel(m);
    return !m || qobject_cast<const QSqlQueryModel *>(m) || (!qobject_cast<const QStandardItemModel *>(m)
                                                             && !qobject_cast<const QStringListModel *>(m));
}

} // namespace

bool loadCatalogue(const QString &language)
{
    const QString lang = language.toLower();
    if (g_catalogues.contains(lang))
        return true;
    // The source language itself has nothing left over.
    if (lang == QLatin1String("sk")) {
        g_catalogues.insert(lang, {});
        return true;
    }
    QFile file(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/resources/translations/tarvo_%1.ts").arg(lang));
    // Nothing is stored on this failure, so a later call tries the file again.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Kept until the translation element that follows it in the same message.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const QString key = normalized(source);
            // Empty translations prove nothing, and texts equal after normalization, such as
            // "Info" and "Info:", cannot tell the languages apart. One-character keys are dropped
            // too.
            if (!translation.isEmpty() && normalized(translation) != key && key.size() > 1)
                sources.insert(key);
        }
    }
    g_catalogues.insert(lang, sources);
    return !xml.hasError();
}

bool isSourceLanguage(const QString &text, const QString &language)
{
    const QString lang = language.toLower();
    if (lang == QLatin1String("sk"))
        return false;
    static const QString slovakOnly = QString::fromUtf8("áčďéíĺľňóôŕšťúýžÁČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ");
    // German also writes "ä", so that letter points to Slovak only under English.
    const QString letters = lang == QLatin1String("en") ? slovakOnly + QString::fromUtf8("äÄ") : slovakOnly;
    for (const QChar c : text)
        if (letters.contains(c))
            return true;
    const QSet<QString> catalogue = g_catalogues.value(lang);
    // Each line must match a key as a whole: with "Meno" in the catalogue, "Meno:" is found but
    // "Meno: Peter" is not.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString key = normalized(line);
        if (!key.isEmpty() && catalogue.contains(key))
            return true;
    }
    return false;
}

// Without hiddenToo the window must already be shown, since children of an unshown window are not
// visible and would all be skipped.
QList<Finding> untranslated(QWidget *window, const QString &language, bool hiddenToo)
{
    QList<Finding> found;
    // Repeats of a text within one widget give one finding; the same text in two widgets gives
    // two.
    QSet<QPair<QWidget *, QString>> seen;
    auto check = [&](const QWidget *constWidget, const QString &raw) {
        const QString text = plain(raw);
        auto *w = const_cast<QWidget *>(constWidget);
        if (text.trimmed().isEmpty() || !isSourceLanguage(text, language) || seen.contains({w, text}))
            return;
        seen.insert({w, text});
        found << Finding{w, text};
    };
    // Headers are checked even over database models, whose cells are skipped. Findings name the
    // view, not its header, and hidden sections are left out even with hiddenToo.
    auto checkHeader = [&](const QAbstractItemView *view, const QHeaderView *header, Qt::Orientation orientation) {
        if (!header || (!hiddenToo && !header->isVisible()) || !view->model())
            return;
        const int n = orientation == Qt::Horizontal ? view->model()->columnCount() : view->model()->rowCount();
        for (int s = 0; s < n; ++s)
            if (!header->isSectionHidden(s))
                check(view, view->model()->headerData(s, orientation).toString());
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() does not return the window itself, whose title needs checking too.
    widgets.prepend(window);
    for (QWidget *w : qAsConst(widgets)) {
        if (!hiddenToo && !w->isVisible())
            continue;
        if (w->isWindow())
            check(w, w->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            check(w, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            check(w, button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            check(w, box->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (hiddenToo || tabs->isTabVisible(i))
                    check(w, tabs->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!holdsData(combo->model())) {
                for (int i = 0; i < combo->count(); ++i)
                    check(w, combo->itemText(i));
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // Only the placeholder is read; the field's content is not judged.
            check(w, edit->placeholderText());
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (auto *table = qobject_cast<QTableView *>(view)) {
                checkHeader(view, table->horizontalHeader(), Qt::Horizontal);
                checkHeader(view, table->verticalHeader(), Qt::Vertical);
            } else if (auto *tree = qobject_cast<QTreeView *>(view)) {
                checkHeader(view, tree->header(), Qt::Horizontal);
            }
            // Items a form or its code built (not the database's rows).
            const QAbstractItemModel *model = view->model();
            if (model && !holdsData(model)) {
                for (int r = 0; r < model->rowCount(); ++r)
                    for (int c = 0; c < model->columnCount(); ++c)
                        check(view, model->index(r, c).data().toString());
            }
        }
    }
    return found;
}

} // namespace SourceLanguage
