/*
 * Declares the form for one segment. setupUi() connects the on_... slots by widget and signal
 * name, so renaming a slot or its widget silently breaks the connection.
 */
#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QTime>

namespace Ui {
class DialogAddSegment;
}
class SegmentModel;
class SegmentRepository;

// Adds, edits or deletes one serving segment; the positions of all segments stay 1..n.
class DialogAddSegment : public QDialog
{
    Q_OBJECT
public:
    // A segmentID of 0 opens an empty form for a new segment.
    DialogAddSegment(uint segmentID, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogAddSegment() override;

public slots:
    void on_lineEditTitle_textEdited(const QString &arg1);
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonDelete_clicked();
    void on_timeEditStop_userTimeChanged(const QTime &time);
    void on_timeEdit_userTimeChanged(const QTime &time);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    Ui::DialogAddSegment *ui;
    QSqlDatabase m_db;
    // Child of the dialog, deleted with it.
    SegmentRepository *m_repository;
    SegmentModel *m_segments;
    // Keeps its default values until saving when a segment is added.
    SegmentRecord m_segment;
};
