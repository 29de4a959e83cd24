#pragma once

#include <QColor>
#include <QObject>
#include <QSqlQueryModel>
#include <QString>

// One section of branches; colour stored as "#rrggbb" (invalid: none).
struct SectionRecord
{
    uint secid = 0;
    QString name;
    QString note;
    QColor color;
};

// The section codebook (`sections`) on the default connection.
class SectionRepository : public QObject
{
    Q_OBJECT
public:
    explicit SectionRepository(QObject *parent = nullptr);
    SectionRecord loadSection(uint secid);
    // Inserts (secid 0) or updates; saving unchanged values of an existing section succeeds.
    bool saveSection(const SectionRecord &section);
    // Refused while a branch or an attribute grid uses the section.
    bool deleteSection(uint secid);
};

// secid, name, note (hidden by the window), color on its own colour.
class SectionsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SectionsModel(QObject *parent = nullptr);
    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

struct AttributeRecord
{
    uint attrid = 0;
    QString name;
    QString note;
};

// The attribute codebook (`attributes`) on the default connection.
class AttributesRepository : public QObject
{
    Q_OBJECT
public:
    explicit AttributesRepository(QObject *parent = nullptr);
    AttributeRecord loadAttribute(uint attrid);
    // Inserts (attrid 0) or updates; saving unchanged values of an existing attribute succeeds.
    bool saveAttribute(const AttributeRecord &attribute);
    // Refused while a branch grid or a person uses the attribute.
    bool deleteAttribute(uint attrid);
};
