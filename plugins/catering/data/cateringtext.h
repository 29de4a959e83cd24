#pragma once

#include <Qt>

class QAbstractItemModel;
class QStandardItem;

// Texts that models translate when they are built keep their context and source text beside
// them, so that a page left open translates them again when the program's language changes.
namespace CateringText {

// A QStringList {context, source} behind the display text and behind the tool tip.
constexpr int SourceRole = Qt::UserRole + 40;
constexpr int ToolTipSourceRole = Qt::UserRole + 41;

void setText(QStandardItem *item, const char *context, const char *source);
void setToolTip(QStandardItem *item, const char *context, const char *source);
void setHeader(QAbstractItemModel *model, int section, const char *context, const char *source);
void setHeaderToolTip(QAbstractItemModel *model, int section, const char *context, const char *source);

// Translates the kept texts of `model` again: its items (top level) and horizontal headers.
void retranslate(QAbstractItemModel *model);

} // namespace CateringText
