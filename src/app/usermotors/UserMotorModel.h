#pragma once

#include "data/MotorCatalogue.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <vector>

namespace servosel {

struct MotorField;

// The user's own motors as an editable list, one row per motor of the user's file and, while
// one is being entered, a last row for the new motor. The columns are the motor's own values
// (not the per-run ones). An edit of a stored motor is written to the file at once, or refused
// and the motor kept as it was; the new motor is written as soon as its values pass the checks,
// and kept in the list until then, so that nothing typed is lost.
class UserMotorModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // `userPath` is the user's file, `settingsPath` the settings database whose motors the user's
    // must not repeat.
    UserMotorModel(std::string userPath, std::string settingsPath, QObject* parent = nullptr);

    // Reads the file again; false (and a fault) when it cannot be read.
    bool reload();
    const MotorList& storedMotors() const { return stored; }
    bool hasNewMotor() const { return newMotor.has_value(); }
    // The row of the new motor, added empty when there is none.
    int startNewMotor();
    // Stores a copy of the stored motor at `row` under a free motor model; its row, or -1.
    int duplicate(int row);
    // Removes the motor at `row` from the file, or drops the new motor.
    void remove(int row);
    // Adds the motors of a CSV file's bytes, all or none; the count added.
    std::optional<std::size_t> importCsv(const std::string& bytes);

    // The motors of the shipped catalogue, which the user's may not repeat.
    MotorList shippedMotors() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The user's file changed.
    void catalogueChanged();
    // What went wrong, in the words of the window; one or more lines.
    void fault(const QString& text);
    // The new motor is not stored yet: what it still lacks.
    void pending(const QString& text);

private:
    const MotorField& fieldAt(int column) const;
    const MotorRecord& motorAt(int row) const;
    // Stores the new motor when it passes the checks; true when stored.
    bool storeNewMotorIfComplete();

    std::string userPath;
    std::string settingsPath;
    MotorList stored;
    std::optional<MotorRecord> newMotor;
    std::vector<std::size_t> columns; // motorFields() indexes shown
};

} // namespace servosel
