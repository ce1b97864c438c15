/*
 * Implements FileChooser with QFileDialog's static save and open dialogs. Each FileFilter's label
 * becomes one Qt filter, joined by ";;". A cancelled dialog gives an empty path, which both
 * methods return as nullopt.
 */
#include "app/main/FileDialogChooser.h"

#include <QFileDialog>
#include <QStringList>

namespace servosel {

namespace {

// Labels keep the filters' order, so an index into this list is an index into filters.
QStringList filterLabels(std::span<const FileFilter> filters)
{
    QStringList labels;
    for (const FileFilter& filter : filters)
        labels.push_back(QString::fromStdString(filter.label));
    return labels;
}

} // namespace

std::optional<ChosenFile> FileDialogChooser::saveFile(const std::string& title, const std::string& defaultName,
                                                      std::span<const FileFilter> filters)
{
    const QStringList labels = filterLabels(filters);
    // Preselects the first filter; with no filters value(0) gives an empty string.
    QString selected = labels.value(0);
    const QString path = QFileDialog::getSaveFileName(parent_, QString::fromStdString(title),
                                                      QString::fromStdString(defaultName), labels.join(u";;"), &selected);
    if (path.isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the label is not found, as with no filters; with duplicate labels the
    // first match counts.
    return ChosenFile{path.toStdString(), static_cast<int>(labels.indexOf(selected))};
}

std::optional<std::string> FileDialogChooser::openFile(const std::string& title, std::span<const FileFilter> filters)
{
    const QString path = QFileDialog::getOpenFileName(parent_, QString::fromStdString(title), {},
                                                      filterLabels(filters).join(u";;"));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace servosel
