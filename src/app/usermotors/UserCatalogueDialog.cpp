/*
 * Gives the user's motor file a window. A table edits the file through a UserMotorModel that the
 * dialog owns, and the buttons call the model's add, copy, remove and CSV import, then move the
 * current cell to the row they got back. The model's signals drive the rest: catalogueChanged is
 * passed on and hides the fault list, fault fills that list, and pending writes the status line.
 * Export writes the model's stored motors as CSV to the chosen file. Construction runs in a fixed
 * order: model, controls, connections, then a first reload.
 */
#include "app/usermotors/UserCatalogueDialog.h"

#include "app/common/StatusLine.h"
#include "app/usermotors/UserMotorModel.h"
#include "data/AtomicFile.h"
#include "presentation/FileErrorText.h"
#include "presentation/MotorCsv.h"
#include "widgets/WindowSetUp.h"

#include <QBoxLayout>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <array>

namespace servosel {

namespace {

// Builds one filter for *.csv files with csv as its extension; both the open and save dialogs use
// it.
std::array<FileFilter, 1> csvFilter() { return {{{UserCatalogueDialog::tr("CSV 文件 (*.csv)").toStdString(), "csv"}}}; }

} // namespace

UserCatalogueDialog::UserCatalogueDialog(std::string userPath, std::string settingsPath, FileChooser& files,
                                         QWidget* parent)
    : QDialog(parent), files(files)
{
    // Created first because the table needs it as its model and connectControls needs its signals.
    // It is parented to the dialog, which deletes it.
    model = new UserMotorModel(std::move(userPath), std::move(settingsPath), this);
    model->setObjectName(QStringLiteral("userMotorModel"));
    buildControls();
    connectControls();
    reload();
}

UserCatalogueDialog::~UserCatalogueDialog() = default;

void UserCatalogueDialog::buildControls()
{
    setObjectName(QStringLiteral("userCatalogueDialog"));
    setWindowTitle(tr("我的电机"));
    makeFreeWindow(*this);

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("userMotorTable"));
    table->setAccessibleName(tr("我的电机列表"));
    table->setModel(model);
    makeEditableTable(*table);

    addButton = plainButton(this, "addMotorButton", tr("添加"), tr("添加一台电机"));
    duplicateButton = plainButton(this, "duplicateMotorButton", tr("复制"), tr("复制当前电机"));
    removeButton = plainButton(this, "removeMotorButton", tr("删除"), tr("删除当前电机"));
    importButton = plainButton(this, "importCsvButton", tr("导入CSV"), tr("从 CSV 文件导入电机"));
    exportButton = plainButton(this, "exportCsvButton", tr("导出CSV"), tr("把我的电机导出为 CSV 文件"));
    closeButton = plainButton(this, "closeButton", tr("关闭"), tr("关闭我的电机"));

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("userCatalogueStatus"));
    statusLine->setAccessibleName(tr("我的电机的状态"));
    statusLine->setWordWrap(true);
    faultList = new QPlainTextEdit(this);
    faultList->setObjectName(QStringLiteral("userCatalogueFaults"));
    faultList->setAccessibleName(tr("我的电机的错误"));
    faultList->setReadOnly(true);
    // Capped at seven text lines of the dialog's font.
    faultList->setMaximumHeight(fontMetrics().height() * 7);
    // Hidden until showFault; every action and every model change hides it again.
    faultList->hide();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {addButton, duplicateButton, removeButton, importButton, exportButton})
        buttons->addWidget(each);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusLine);
    layout->addWidget(faultList);
    resize(900, 420);
}

void UserCatalogueDialog::connectControls()
{
    // Passes the model's change on as the dialog's own signal.
    connect(model, &UserMotorModel::catalogueChanged, this, &UserCatalogueDialog::catalogueChanged);
    connect(model, &UserMotorModel::catalogueChanged, faultList, &QWidget::hide);
    // An edit taken, stored or not yet complete, clears the fault an earlier one showed.
    connect(model, &UserMotorModel::dataChanged, faultList, &QWidget::hide);
    connect(model, &UserMotorModel::fault, this, &UserCatalogueDialog::showFault);
    connect(model, &UserMotorModel::pending, this, &UserCatalogueDialog::showStatus);
    connect(addButton, &QPushButton::clicked, this, &UserCatalogueDialog::addMotor);
    connect(duplicateButton, &QPushButton::clicked, this, &UserCatalogueDialog::duplicateMotor);
    connect(removeButton, &QPushButton::clicked, this, &UserCatalogueDialog::removeMotor);
    connect(importButton, &QPushButton::clicked, this, &UserCatalogueDialog::importCsv);
    connect(exportButton, &QPushButton::clicked, this, &UserCatalogueDialog::exportCsv);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void UserCatalogueDialog::reload()
{
    faultList->hide();
    model->reload();
}

int UserCatalogueDialog::currentRow() const
{
    // Returns -1 when the table has no current cell.
    return table->currentIndex().isValid() ? table->currentIndex().row() : -1;
}

void UserCatalogueDialog::selectRow(int row)
{
    // A negative row leaves the current cell as it is.
    if (row < 0)
        return;
    table->setCurrentIndex(model->index(row, 0));
    table->setFocus();
}

void UserCatalogueDialog::addMotor()
{
    faultList->hide();
    selectRow(model->startNewMotor());
}

void UserCatalogueDialog::duplicateMotor()
{
    faultList->hide();
    selectRow(model->duplicate(currentRow()));
}

void UserCatalogueDialog::removeMotor()
{
    faultList->hide();
    const int row = currentRow();
    model->remove(row);
    // Keeps the same index, which now holds the next motor, or the last motor when the removed one
    // was last; with 3 rows, removing row 2 selects row 1. An empty table or no current row gives
    // -1, and then nothing is selected.
    selectRow(std::min(row, model->rowCount() - 1));
}

void UserCatalogueDialog::importCsv()
{
    faultList->hide();
    const auto path = files.openFile(tr("导入CSV").toStdString(), csvFilter());
    // Without a path, nothing is read and nothing is shown.
    if (!path)
        return;
    QFile file(QString::fromStdString(*path));
    if (!file.open(QIODevice::ReadOnly)) {
        showFault(tr("无法打开文件：%1").arg(QString::fromStdString(*path)));
        return;
    }
    // One byte beyond the limit is enough for the reader to tell a file too large.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxMotorCsvBytes) + 1);
    // Without a count, no status is written here.
    if (const auto count = model->importCsv(bytes.toStdString()))
        showStatus(tr("已导入 %1 台电机").arg(*count));
}

void UserCatalogueDialog::exportCsv()
{
    faultList->hide();
    const auto chosen = files.saveFile(tr("导出CSV").toStdString(), tr("我的电机.csv").toStdString(), csvFilter());
    if (!chosen)
        return;
    // The whole CSV goes through writeFileAtomically. A failure shows the path with the reason and
    // empties the status line.
    if (auto written = writeFileAtomically(chosen->path, motorCsv(model->storedMotors())); !written) {
        const QString reason = QString::fromStdString(fileErrorText(written.error()));
        showFault(tr("无法导出：%1（%2）").arg(QString::fromStdString(chosen->path), reason));
        return;
    }
    // The count is taken from the model again after the write.
    showStatus(tr("已导出 %1 台电机").arg(model->storedMotors().size()));
}

void UserCatalogueDialog::showFault(const QString& text)
{
    faultList->setPlainText(text);
    faultList->show();
    // The status line is emptied so that an earlier success does not stand beside the fault.
    showReadableLine(*statusLine, QString());
}

void UserCatalogueDialog::showStatus(const QString& text)
{
    showReadableLine(*statusLine, text);
}

} // namespace servosel
