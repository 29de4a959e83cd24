#pragma once

#include <QSize>

class QListView;

// What a left-to-right wrapping list needs at its current width: the widest item and the height
// of every row its items take (its spacing and frame included). Empty for an empty list.
QSize wrappedListSize(const QListView *view);
