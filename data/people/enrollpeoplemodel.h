#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QIcon>
#include <QMap>
#include <QPair>
#include <QSet>

// A person's passage photos with a found face and their state as training samples (`faces`).
class EnrollPeopleModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Row
    {
        uint id = 0;
        uint uid = 0;
        uint date = 0;
        int face = 0;
        bool isWrited = false;
        bool isPrepared = false;
    };

    explicit EnrollPeopleModel(uint uid, QObject *parent = nullptr);

    void refresh();
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool markRemoved(int row);
    bool isMarkedRemoved(int row) const;
    int notWrittenCount() const;
    QPixmap photoPixmap(const QModelIndex &index) const;
    QMap<QString, QPair<QString, QColor>> legend() const { return m_legend; }
    // Deletes the samples of excluded photos and adds the other photos, in one transaction.
    bool savePhotoDataToFaces();
    const Row &rowAt(int row) const { return m_rows.at(row); }

private:
    QString stateOf(int row) const;

    uint m_uid;
    QList<QIcon> m_icons;
    QList<Row> m_rows;
    QList<QByteArray> m_faces;
    // Passage ids excluded while the dialog lives; a reload keeps them (emptied, an excluded
    // photo was written as a sample at the next save).
    QSet<uint> m_excluded;
    QMap<QString, QPair<QString, QColor>> m_legend;
};
