#include "typeddatefilter.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

void TypedDateFilter::installOn(QCoreApplication *app)
{
    const QString name = QStringLiteral("typedDateFilter");
    if (!app || app->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new TypedDateFilter(app);
    filter->setObjectName(name);
    app->installEventFilter(filter);
}

bool TypedDateFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *edit = qobject_cast<QDateEdit *>(watched);
    if (!edit)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    QLineEdit *line = edit->findChild<QLineEdit *>();
    if (text.size() != 1 || !line)
        return false;
    const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    // A full day or month moves on to the next part by itself: the separator typed after it
    // would skip that part.
    if (text.at(0).isPunct() || text.at(0).isSpace())
        return at > 0 && at <= line->text().size() && !line->text().at(at - 1).isDigit();
    if (!text.at(0).isDigit())
        return false;
    // At the start of a part (nothing typed in it yet) the part is replaced; digits after the
    // first go on with it.
    if (line->hasSelectedText() && line->selectedText() == line->text())
        edit->setSelectedSection(edit->sectionAt(0));
    else if (!line->hasSelectedText() && (at == 0 || !line->text().at(at - 1).isDigit()))
        edit->setSelectedSection(edit->currentSection());
    return false;
}
