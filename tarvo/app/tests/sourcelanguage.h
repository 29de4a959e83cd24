#pragma once

// Finds visible texts of a window that are still in the program's source language (Slovak)
// while another language is chosen. A text counts as Slovak when it holds a letter that only
// Slovak uses here (áčďéíĺľňóôŕšťúýž and their capitals; "ä" too under English), or when it is,
// without its accelerator "&" and a trailing ":", a source text of the translation that has a
// different translation in the chosen language.
//
// Looked at: labels, buttons, group box titles, tab texts, header texts of item views, combo box
// items that are not data (models other than SQL query models), placeholders and window titles.
// Not looked at: the cells of item views and SQL-filled choice lists (they show the database's
// data, such as people's names and the seeded Slovak interruption types and holidays).

#include <QHash>
#include <QSet>
#include <QString>
#include <QList>
#include <QStringList>

class QWidget;

namespace SourceLanguage {

// Loads the source texts with a different translation from resources/translations/tarvo_<lang>.ts
// of the source folder (TARVO_SOURCE_DIR); false when the file cannot be read.
bool loadCatalogue(const QString &language);

struct Finding
{
    QWidget *widget;
    QString text;
};

// Every offending text of the visible widgets of `window` (of all its widgets with `hiddenToo`).
QList<Finding> untranslated(QWidget *window, const QString &language, bool hiddenToo = false);

// One text: true when it reads as untranslated Slovak under `language`.
bool isSourceLanguage(const QString &text, const QString &language);

} // namespace SourceLanguage
