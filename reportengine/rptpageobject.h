/*
 * Holds the geometry, border, watermark and bands of one report page, with queries over those
 * bands. loadXML overwrites the initial values below with what the template says. The visibility
 * flag, the sheet count and the data source pointers are not touched by loading and are set from
 * elsewhere.
 */
#pragma once

#include <QColor>
#include <QDomElement>
#include <QList>
#include <QObject>
#include <QPixmap>

class RptEngine;
class RptBandObject;
class RptFieldObject;
class RptDsAbstract;
class RptSql;

// One report page of a loaded template.
class RptPageObject : public QObject
{
    Q_OBJECT
public:
    explicit RptPageObject(QObject *parent = nullptr);
    ~RptPageObject() override;

    void loadXML(RptEngine *engine, const QDomElement &e);
    // Invokable, so a script can call it on a page wrapped as a script object.
    Q_INVOKABLE void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }
    quint16 sheetCount() const { return m_sheetCount; }
    void setSheetCount(quint16 count) { m_sheetCount = count; }
    int maxBandNo(int kind) const;
    RptBandObject *getBand(int kind, int number, int groupLevel = 0) const;
    QList<RptFieldObject *> crossTabFields() const;
    void resetCrossTabs();
    int crossTabSheetCount() const;
    QList<RptFieldObject *> allFields() const;

    int pageNo = 0;
    int orientation = 0;
    int pageHeight = 1188;
    int pageWidth = 840;
    int marginsLeft = 40, marginsRight = 40, marginsTop = 40, marginsBottom = 40;
    bool border = false;
    int borderWidth = 1;
    QColor borderColor{Qt::black};
    QString borderStyle = QStringLiteral("solid");
    bool watermark = false;
    float watermarkOpacity = 1.0f;
    QPixmap watermarkPixmap;
    RptDsAbstract *dataSourceInline = nullptr;
    RptSql *dataSourceSql = nullptr;
    // Owned by the page and kept in document order, which decides the match getBand returns.
    QList<RptBandObject *> bands;
    bool visible = true;

private:
    quint16 m_sheetCount = 0;
};
