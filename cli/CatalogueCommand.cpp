// The motor catalogue, and the user's own motors: shown with the shipped ones, imported from and
// exported to CSV, added and removed one at a time.
#include "Commands.h"

#include "CliInput.h"
#include "catalogue/UserCatalogue.h"
#include "data/MotorFields.h"
#include "JsonValues.h"
#include "OutputFile.h"
#include "PrintableText.h"
#include "RunSetup.h"
#include "TextTable.h"
#include "i18n/Translate.h"
#include "presentation/CatalogueView.h"
#include "presentation/FileErrorText.h"
#include "presentation/MotorCsv.h"
#include "presentation/UserCatalogueText.h"

#include <fstream>
#include <iterator>

namespace servosel::cli {

namespace {

// A refusal of the motors or of the pair is the command line's fault (status 2); a file that
// cannot be read or written is the file's (status 1).
[[noreturn]] void failOnChange(const UserCatalogueError& error)
{
    // Only a refusal of the motors or a missing motor counts as a usage error, and only that
    // message is led by the catalogue's path; every other fault is thrown as a DataError carrying
    // the text alone.
    const std::string text = userCatalogueErrorText(error);
    if (error.fault == UserCatalogueFault::MotorsRefused || error.fault == UserCatalogueFault::NoSuchMotor)
        throw UsageError(error.path + ": " + text);
    throw DataError(text);
}

// Every action but Show works on the user's file, so an empty path is refused here, before any
// file is opened.
void requireUserCatalogue(const CommandContext& context)
{
    if (context.userCataloguePath.empty())
        throw UsageError(translate("CliUsage", "没有用户电机库：请用 --user-catalogue PATH 给出"));
}

// The shipped motors come from the settings database. Import and add both hand them to
// addUserMotors alongside the new motors.
MotorList shippedMotors(const CommandContext& context)
{
    return requireTable(context, loadMotorCatalogue(context.databasePath), "the motor catalogue");
}

void showCatalogue(const CommandContext& context)
{
    // Only Text and Json reach here, because runCommandLine refuses --format csv for this command
    // before it runs; anything other than Json prints the text table.
    const TableContent table = catalogueTable(loadCatalogue(context));
    if (context.format == OutputFormat::Json)
        writeJson(context.out, toJson(table));
    else
        printTable(context.out, table);
}

void importMotors(const CommandContext& context, const std::string& file, CsvEncoding encoding)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw UsageError(fillIn(translate("CliUsage", "%1：无法打开"), {file}));
    // One byte beyond the limit tells a file too large from one of exactly the limit.
    std::string bytes(kMaxMotorCsvBytes + 1, '\0');
    // The read asks for the whole buffer, so a shorter file sets eof and fail as expected. Only
    // bad() marks a real read error, and gcount then trims the buffer: a 300-byte file leaves
    // bytes.size() == 300.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        throw UsageError(fillIn(translate("CliUsage", "%1：无法读取"), {file}));
    bytes.resize(static_cast<std::size_t>(in.gcount()));

    const MotorList shipped = shippedMotors(context);
    auto user = loadUserMotors(context.userCataloguePath);
    if (!user)
        failOnChange(user.error());
    // The CSV reader is given the shipped and the user motors together as the motors already
    // taken.
    MotorList taken = shipped;
    taken.insert(taken.end(), user->begin(), user->end());

    // Every fault of the file, one a line, and nothing imported.
    const auto refuse = [&file](const std::vector<MotorCsvFault>& faults) {
        // For file m.csv with two faults, the message is a head line "m.csv: nothing imported, 2
        // faults" followed by one line per fault, each led by "m.csv: ".
        std::string text = file + ": nothing imported, " + std::to_string(faults.size()) + " faults";
        for (const MotorCsvFault& fault : faults)
            text += "\n" + file + ": " + motorCsvFaultText(fault);
        throw UsageError(text);
    };
    auto rows = readMotorCsv(bytes, taken, encoding);
    if (!rows)
        refuse(rows.error());
    auto added = addUserMotors(context.userCataloguePath, rows->motors, shipped);
    // When the catalogue refuses single motors, placeMotorFaults maps those refusals back onto the
    // CSV rows, so they are reported like faults found while reading the file.
    if (!added && added.error().fault == UserCatalogueFault::MotorsRefused)
        refuse(placeMotorFaults(*rows, added.error().motorFaults));
    if (!added)
        failOnChange(added.error());
    // This is reached only once both the read and the write have succeeded; the path goes through
    // printableText before it is printed.
    context.out << "imported " << rows->motors.size() << " motors into " << printableText(context.userCataloguePath) << '\n';
}

void exportMotors(const CommandContext& context, const std::optional<std::string>& file)
{
    auto user = loadUserMotors(context.userCataloguePath);
    if (!user)
        failOnChange(user.error());
    const std::string csv = motorCsv(*user);
    // With no FILE, the name kStandardOutputName is passed instead, which the export help
    // describes as standard output.
    if (auto written = writeOutputFile(context, file.value_or(std::string(kStandardOutputName)), csv); !written)
        throw DataError("cannot write " + *file + " (" + fileErrorText(written.error()) + ")");
}

void addMotor(const CommandContext& context, const std::vector<std::string>& assignments)
{
    MotorRecord motor;
    const auto fields = motorFields();
    // Assignments are applied in order, so a field set twice keeps its last value. The motor is
    // stored only after every assignment has been read, so one bad value stores nothing.
    for (const std::string& assignment : assignments) {
        const auto [name, value] = splitAssignment(assignment);
        const auto field = motorFieldNamed(name);
        if (!field)
            throw UsageError(fillIn(translate("CliUsage", "没有叫“%1”的电机字段"), {name}));
        // A field with a text member pointer takes the trimmed value as it is. Any other field,
        // including an index past the field table, is read as a number by readMotorCell.
        if (*field < fields.size() && fields[*field].text) {
            motor.*fields[*field].text = trimmedBlanks(value);
            continue;
        }
        // A value given empty is refused, where a CSV cell may be left empty.
        const auto refusal = trimmedBlanks(value).empty() ? std::optional(MotorCellRefusal{CsvProblem::NotANumber})
                                                          : readMotorCell(motor, *field, value);
        if (!refusal)
            continue;
        // A number as motorCellNumber reads it, without the blanks around it.
        if (refusal->problem == CsvProblem::NotANumber)
            throw UsageError(fillIn(translate("CliUsage", "%1 的值%2：“%3”"),
                                    {name, numberRefusal(trimmedBlanks(value)), value}));
        // Any refusal other than NotANumber is worded by motorCellRefusalText and shows the value
        // as given, untrimmed.
        throw UsageError(fillIn(translate("CliUsage", "%1 的值“%2”：%3"), {name, value, motorCellRefusalText(*refusal)}));
    }
    if (auto added = addUserMotors(context.userCataloguePath, {motor}, shippedMotors(context)); !added)
        failOnChange(added.error());
}

void removeMotor(const CommandContext& context, const CatalogueRequest& request)
{
    // The motor to remove is named by its drive model and motor model together.
    if (auto removed = removeUserMotor(context.userCataloguePath, {request.driveModel, request.motorModel}); !removed)
        failOnChange(removed.error());
}

} // namespace

void catalogueCommand(const CommandContext& context, const CatalogueRequest& request)
{
    using Action = CatalogueRequest::Action;
    // Show reads the catalogue without requiring a user catalogue path; every other action needs
    // one.
    if (request.action == Action::Show) {
        showCatalogue(context);
        return;
    }
    requireUserCatalogue(context);
    switch (request.action) {
    case Action::Import: importMotors(context, request.file.value_or(std::string()), request.encoding); break;
    case Action::Export: exportMotors(context, request.file); break;
    case Action::Add: addMotor(context, request.assignments); break;
    case Action::Remove: removeMotor(context, request); break;
    case Action::Show: break;
    }
}

} // namespace servosel::cli
