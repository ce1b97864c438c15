#pragma once

#include "appcore/CycleEditing.h"

#include <QAbstractTableModel>

#include <vector>

namespace servosel {

// The segments of a session's duty cycle as an editable list: one row per segment, the columns
// of segmentColumns. A cell that follows the parameter table shows the table's value in grey and
// edits as empty. An edit the cycle refuses changes nothing and is told by `refused`.
class CycleSegmentModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CycleSegmentModel(DutyCycle& cycle, QObject* parent = nullptr);

    // The mechanism the cycle runs on, which decides the columns, and its table's values, which
    // the grey cells show. Shows the cycle anew, as it may have been replaced meanwhile.
    void setMechanism(MechanismKind kind, const SizingInputs& table);
    MechanismKind mechanism() const { return kind; }
    const SizingInputs& tableInputs() const { return table; }
    const DutyCycle& cycle() const { return edited; }

    void insertSegment(int row, const CycleSegment& segment);
    void removeSegment(int row);
    // Swaps the segments at `row` and `row + 1`.
    void swapWithNext(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A segment came, went or moved.
    void cycleChanged();
    // The segment of `row` took an edited value; nothing else changed.
    void segmentEdited(int row);
    // An edited text was refused; the reason names the place ("segments[2].accel: ...").
    void refused(const QString& reason);

private:
    SegmentCell cellAt(const QModelIndex& index) const;

    DutyCycle& edited;
    MechanismKind kind = MechanismKind::None;
    SizingInputs table;
    std::vector<SegmentColumn> columns;
};

} // namespace servosel
