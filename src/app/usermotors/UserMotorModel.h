#pragma once

#include "data/MotorCatalogue.h"

#include <QAbstractTableModel>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace servosel {

// The user's own motors as an editable list, one row per motor of the user's file and, while
// one is being entered, a last row for the new motor. The columns are the motor's own values
// (not the per-run ones), then its data sheet's (machineFields()), each cell as a CSV file writes
// it. An edit of a stored motor is written to the file at once, or refused and the motor kept as
// it was; the new motor is written as soon as its values pass the checks, and kept in the list
// until then, so that nothing typed is lost. The data sheet's values are entered one cell at a
// time though the checks take the constants together and a curve with its voltage: such an edit
// of a stored motor is kept beside it until its data sheet's values pass, and written then. An
// emptied cell of the data sheet takes away the constants, or the curve, that it belongs to.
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
    std::size_t fieldAt(int column) const;
    const MotorRecord& motorAt(int row) const;
    // Writes the edited stored motor at `row`, or keeps it aside while only its data sheet's
    // values are incomplete; false when refused.
    bool storeEdit(std::size_t row, const MotorRecord& edited, bool dataSheetEdit);
    // Stores the new motor when it passes the checks; true when stored.
    bool storeNewMotorIfComplete();

    std::string userPath;
    std::string settingsPath;
    MotorList stored;
    std::optional<MotorRecord> newMotor;
    // Stored motors whose data sheet's values are being entered, by model pair (drive, motor).
    std::map<std::pair<std::string, std::string>, MotorRecord> drafts;
    std::vector<std::size_t> columns; // the indexes of the motor's values shown (MotorFault::field)
};

} // namespace servosel
