#pragma once

#include <QVariantMap>
#include <QWidget>

// Base of the overview tabs: keeps the last filter it was given and reloads from it.
class OverviewTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OverviewTabWidget(QWidget *parent = nullptr);

    QVariantMap filter;

    // Stores the map, then applies it.
    void setFilter(const QVariantMap &map);

public slots:
    virtual void applyFilter() {}
    virtual void restrictGUI() {}
};
