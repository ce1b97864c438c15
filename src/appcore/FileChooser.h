#pragma once

#include <optional>
#include <span>
#include <string>

namespace servosel {

// One choice of a file dialog's type list: "PDF 文件 (*.pdf)" with the suffix "pdf".
struct FileFilter {
    std::string label;
    std::string suffix;
};

struct ChosenFile {
    std::string path;
    int filter = -1; // position of the type chosen in the dialog, -1 when unknown
};

// Where the window asks for a file name. The program shows file dialogs; tests answer
// without a modal dialog. Every operation gives nothing when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<ChosenFile> saveFile(const std::string& title, const std::string& defaultName,
                                               std::span<const FileFilter> filters) = 0;
    virtual std::optional<std::string> openFile(const std::string& title, std::span<const FileFilter> filters) = 0;
};

} // namespace servosel
