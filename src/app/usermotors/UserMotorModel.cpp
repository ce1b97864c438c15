/*
 * Shows the user's motor catalogue as an editable Qt table and keeps it in step with the user's
 * file. The constructor fixes the columns as motor value indexes. Every cell read or write goes
 * through motorAt, which gives a pending draft in place of its stored motor and gives the new
 * motor for the row past the stored ones. setData parses one cell into a copy of that motor, then
 * hands it to storeNewMotorIfComplete for the new row or storeEdit for a stored one; both check it
 * against the shipped and stored motors before writing the file. duplicate and importCsv write
 * first and then reload, which resets the model and drops every draft; the outcome is reported
 * through fault, pending and catalogueChanged.
 */
#include "app/usermotors/UserMotorModel.h"

#include "catalogue/UserCatalogue.h"
#include "data/MachineFields.h"
#include "data/MotorFields.h"
#include "data/NumberText.h"
#include "presentation/CatalogueView.h"
#include "presentation/DatabaseFailureText.h"
#include "presentation/MotorCsv.h"
#include "presentation/UserCatalogueText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace servosel {

namespace {

QString toQString(const std::string& text) { return QString::fromStdString(text); }

// A column's title as the catalogue view marks it for translation.
QString columnTitle(std::size_t field)
{
    // Data-sheet fields take their title from the machine field; any other index must lie inside
    // motorFields().
    if (const MachineField* machine = machineFieldAt(field))
        return QCoreApplication::translate("CatalogueView", machine->title);
    return QCoreApplication::translate("CatalogueView", std::string(catalogueColumnTitle(motorFields()[field])).c_str());
}

std::pair<std::string, std::string> pairKey(const MotorRecord& motor)
{
    // Drafts are keyed by the drive and motor models, not by row, so a draft stays with its motor
    // while rows move.
    return {motor.driveModel, motor.motorModel};
}

// An emptied cell of the data sheet takes away the values it belongs to.
void clearDataSheetValue(MotorRecord& motor, const MachineField& field)
{
    // The constants are cleared together as one optional; any other kind clears only the curve
    // that the field's member pointer names.
    if (field.kind == MachineFieldKind::Constant)
        motor.electrical.reset();
    else
        (motor.*field.curve).reset();
}

QString faultLines(const std::vector<MotorCsvFault>& faults)
{
    QStringList lines;
    // A heading with the fault count, then one line per fault, joined by newlines.
    lines << UserMotorModel::tr("没有导入任何电机，共 %1 处错误：").arg(faults.size());
    for (const MotorCsvFault& fault : faults)
        lines << toQString(motorCsvFaultText(fault));
    return lines.join(QLatin1Char('\n'));
}

QString motorFaultLines(const std::vector<MotorFault>& faults)
{
    QStringList lines;
    for (const MotorFault& fault : faults)
        lines << toQString(motorFaultText(fault));
    // Unlike faultLines, this joins the faults on a single line with a translated separator.
    return lines.join(UserMotorModel::tr("；"));
}

} // namespace

UserMotorModel::UserMotorModel(std::string userPath, std::string settingsPath, QObject* parent)
    : QAbstractTableModel(parent), userPath(std::move(userPath)), settingsPath(std::move(settingsPath))
{
    // Columns map view columns to value indexes: for example, if fields 0 and 2 of five are
    // Finite, the columns begin 1, 3, 4, and the machine fields follow.
    const auto fields = motorFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The per-run values are the screening's, not the user's.
        if (fields[i].rule != MotorValueRule::Finite)
            columns.push_back(i);
    }
    for (const MachineField& field : machineFields())
        columns.push_back(motorValueIndex(field));
}

bool UserMotorModel::reload()
{
    // The file is read before the reset starts. A failed read empties the list rather than keeping
    // it stale, and the fault is emitted only after endResetModel.
    auto loaded = loadUserMotors(userPath);
    beginResetModel();
    stored = loaded ? std::move(*loaded) : MotorList{};
    drafts.clear();
    endResetModel();
    if (!loaded)
        emit fault(toQString(userCatalogueErrorText(loaded.error())));
    return loaded.has_value();
}

MotorList UserMotorModel::shippedMotors() const
{
    // The settings database is read again on every call, so one edit in storeEdit reads it twice.
    return loadedOrEmpty(loadMotorCatalogue(settingsPath));
}

std::size_t UserMotorModel::fieldAt(int column) const
{
    // There is no bounds check: the column must lie in [0, columnCount()).
    return columns[static_cast<std::size_t>(column)];
}

const MotorRecord& UserMotorModel::motorAt(int row) const
{
    // The row past the stored ones dereferences newMotor; rowCount only shows that row while
    // newMotor is set.
    if (static_cast<std::size_t>(row) >= stored.size())
        return *newMotor;
    const MotorRecord& motor = stored[static_cast<std::size_t>(row)];
    const auto draft = drafts.find(pairKey(motor));
    // A draft wins over the stored record, so the view shows the data-sheet values still being
    // entered.
    return draft != drafts.end() ? draft->second : motor;
}

int UserMotorModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat; the new motor adds one row after the stored ones.
    return parent.isValid() ? 0 : static_cast<int>(stored.size()) + (newMotor ? 1 : 0);
}

int UserMotorModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant UserMotorModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const MotorRecord& motor = motorAt(index.row());
    const std::size_t value = fieldAt(index.column());
    // Data-sheet cells use the CSV cell text; other fields are shown as plain text or as a number.
    if (machineFieldAt(value))
        return toQString(motorCellText(motor, value));
    const MotorField& field = motorFields()[value];
    if (field.text)
        return toQString(motor.*field.text);
    const double number = motor.*field.number;
    // A new motor's values not yet entered show empty rather than as a zero that means nothing.
    if (static_cast<std::size_t>(index.row()) >= stored.size() && number == 0.0)
        return QString();
    // Edited with all its digits, so that leaving a cell unchanged changes nothing.
    return toQString(role == Qt::EditRole ? formatRoundTrip(number) : formatNumber(number));
}

QVariant UserMotorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return static_cast<std::size_t>(section) < stored.size() ? QString::number(section + 1) : tr("新");
    return section >= 0 && section < columnCount() ? columnTitle(fieldAt(section)) : QVariant();
}

Qt::ItemFlags UserMotorModel::flags(const QModelIndex& index) const
{
    // Every valid cell is editable, the new motor's row included.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool UserMotorModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const std::size_t field = fieldAt(index.column());
    const MachineField* dataSheetField = machineFieldAt(field);
    // This is a copy of what the row shows (the draft if there is one), so successive data-sheet
    // edits build on the draft; a refusal leaves the model untouched.
    MotorRecord edited = motorAt(index.row());
    const std::string text = value.toString().trimmed().toStdString();
    // The branches run in order: an emptied data-sheet cell clears its group; a text field takes
    // the trimmed text even when empty; any other non-data-sheet field must parse as a number;
    // then readMotorCell writes the value or returns its refusal.
    if (dataSheetField && text.empty()) {
        clearDataSheetValue(edited, *dataSheetField);
    } else if (!dataSheetField && motorFields()[field].text) {
        edited.*motorFields()[field].text = text;
    } else if (!dataSheetField && !motorCellNumber(text)) {
        emit fault(tr("%1：不是数字").arg(columnTitle(field)));
        return false;
    } else if (const auto refusal = readMotorCell(edited, field, text)) {
        emit fault(tr("%1：%2").arg(columnTitle(field), toQString(motorCellRefusalText(*refusal))));
        return false;
    }

    const auto row = static_cast<std::size_t>(index.row());
    // For the new row the value is kept and shown even if the motor is still incomplete, and
    // setData reports true whether or not it was stored.
    if (row >= stored.size()) {
        newMotor = edited;
        emit dataChanged(index, index);
        storeNewMotorIfComplete();
        return true;
    }
    if (!storeEdit(row, edited, dataSheetField != nullptr))
        return false;
    // The whole row is signalled because clearing a data-sheet cell can empty several cells at
    // once.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

bool UserMotorModel::storeEdit(std::size_t row, const MotorRecord& edited, bool dataSheetEdit)
{
    // The key comes from the record before the edit. The motors checked against are the shipped
    // ones plus every stored motor except this row, so the motor is not compared with its old
    // self.
    const auto key = pairKey(stored[row]);
    MotorList taken = shippedMotors();
    for (std::size_t other = 0; other < stored.size(); ++other) {
        if (other != row)
            taken.push_back(stored[other]);
    }
    const auto faults = checkMotors({edited}, taken);
    // all_of holds for an empty fault list, hence the !faults.empty() guard on the next line.
    const bool onlyDataSheet = std::ranges::all_of(faults, [](const MotorFault& f) { return machineFieldAt(f.field); });
    // A draft is kept only when a data-sheet edit fails on data-sheet values alone. Every other
    // case goes to the file, whose refusal becomes a fault and leaves the row as it was.
    if (dataSheetEdit && !faults.empty() && onlyDataSheet) {
        drafts[key] = edited;
        emit pending(tr("电机 %1 的修改尚未保存：%2").arg(toQString(edited.motorModel), motorFaultLines(faults)));
        return true;
    }
    // The file's record is found by its models before the edit.
    auto replaced = replaceUserMotor(userPath, modelPairOf(stored[row]), edited, shippedMotors());
    if (!replaced) {
        emit fault(toQString(userCatalogueErrorText(replaced.error())));
        return false;
    }
    // A successful write drops any draft, and the pending message is sent only if there was one.
    if (drafts.erase(key) > 0)
        emit pending(tr("电机 %1 的修改已保存").arg(toQString(edited.motorModel)));
    stored[row] = edited;
    stored[row].origin = MotorOrigin::User;
    emit catalogueChanged();
    return true;
}

bool UserMotorModel::storeNewMotorIfComplete()
{
    // The new motor is not in `stored`, so it is checked against every stored motor.
    MotorList taken = shippedMotors();
    taken.insert(taken.end(), stored.begin(), stored.end());
    const auto faults = checkMotors({*newMotor}, taken);
    if (!faults.empty()) {
        // The new motor stays in the list with its faults reported, so nothing typed is lost.
        emit pending(tr("新电机尚未保存：%1").arg(motorFaultLines(faults)));
        return false;
    }
    auto added = addUserMotors(userPath, {*newMotor}, shippedMotors());
    if (!added) {
        emit fault(toQString(userCatalogueErrorText(added.error())));
        return false;
    }
    // The new motor's row becomes the stored motor's: the same row, so the list needs no reset
    // while its editor is still committing.
    const int row = static_cast<int>(stored.size());
    stored.push_back(*newMotor);
    newMotor.reset();
    // The vertical header of this row turns from "新" to its number.
    emit headerDataChanged(Qt::Vertical, row, row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit pending(tr("新电机已保存"));
    emit catalogueChanged();
    return true;
}

int UserMotorModel::startNewMotor()
{
    // Calling this while a new motor exists only returns its row; no second row is inserted.
    if (!newMotor) {
        const int row = static_cast<int>(stored.size());
        beginInsertRows({}, row, row);
        newMotor = MotorRecord{};
        newMotor->origin = MotorOrigin::User;
        endInsertRows();
        emit pending(tr("新电机尚未保存：请填写型号和各项参数"));
    }
    return static_cast<int>(stored.size());
}

int UserMotorModel::duplicate(int row)
{
    // Only stored rows can be copied; the new motor's row gives -1.
    if (row < 0 || static_cast<std::size_t>(row) >= stored.size())
        return -1;
    MotorRecord copy = stored[static_cast<std::size_t>(row)];
    MotorList taken = shippedMotors();
    taken.insert(taken.end(), stored.begin(), stored.end());
    // Copies are named after the motor they copy: "<model>-副本", then "-副本2", ...
    const std::string base = copy.motorModel + tr("-副本").toStdString();
    copy.motorModel = base;
    // Any fault, not only a name clash, moves on to the next number. For model "M1" the tries are
    // "M1-副本", "M1-副本2", and so on up to number 999; the last try goes to addUserMotors even if it
    // failed the check.
    for (int number = 2; !checkMotors({copy}, taken).empty() && number < 1000; ++number)
        copy.motorModel = base + std::to_string(number);
    auto added = addUserMotors(userPath, {copy}, taken);
    if (!added) {
        emit fault(toQString(userCatalogueErrorText(added.error())));
        return -1;
    }
    // The reload resets the model and clears drafts. If it fails, `stored` is empty and the
    // function returns -1.
    reload();
    emit catalogueChanged();
    return static_cast<int>(stored.size()) - 1;
}

void UserMotorModel::remove(int row)
{
    // rowCount includes the new motor's row, so that row can be removed too.
    if (row < 0 || row >= rowCount())
        return;
    // Dropping the new motor never touches the file, and an empty pending text clears its message.
    if (static_cast<std::size_t>(row) >= stored.size()) {
        beginRemoveRows({}, row, row);
        newMotor.reset();
        endRemoveRows();
        emit pending(QString());
        return;
    }
    // The file changes first; the row is removed only after the write succeeds.
    auto removed = removeUserMotor(userPath, modelPairOf(stored[static_cast<std::size_t>(row)]));
    if (!removed) {
        emit fault(toQString(userCatalogueErrorText(removed.error())));
        return;
    }
    beginRemoveRows({}, row, row);
    // Any draft of the removed motor is dropped with it.
    drafts.erase(pairKey(stored[static_cast<std::size_t>(row)]));
    stored.erase(stored.begin() + row);
    endRemoveRows();
    emit catalogueChanged();
}

std::optional<std::size_t> UserMotorModel::importCsv(const std::string& bytes)
{
    const MotorList shipped = shippedMotors();
    // The CSV rows are checked against shipped plus stored motors, while addUserMotors receives
    // only the shipped ones.
    MotorList taken = shipped;
    taken.insert(taken.end(), stored.begin(), stored.end());
    auto rows = readMotorCsv(bytes, taken);
    if (!rows) {
        emit fault(faultLines(rows.error()));
        return std::nullopt;
    }
    auto added = addUserMotors(userPath, rows->motors, shipped);
    if (!added) {
        // When motors are refused, their faults are placed back on their CSV rows and listed; any
        // other error is a single text.
        emit fault(added.error().fault == UserCatalogueFault::MotorsRefused
                       ? faultLines(placeMotorFaults(*rows, added.error().motorFaults))
                       : toQString(userCatalogueErrorText(added.error())));
        return std::nullopt;
    }
    reload();
    emit catalogueChanged();
    // This is the number of motors read from the CSV; the result of the reload above is not
    // checked.
    return rows->motors.size();
}

} // namespace servosel
