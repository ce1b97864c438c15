#pragma once

#include "appcore/FileChooser.h"

#include <optional>
#include <string>
#include <vector>

namespace servosel::test {

// Answers the window's file questions with what the test set beforehand, and keeps each
// question, instead of opening a modal dialog. With no answer set it cancels.
class FakeFileChooser : public FileChooser {
public:
    struct Question {
        std::string title;
        std::string defaultName;
        std::vector<std::string> filters;
    };

    std::optional<ChosenFile> saveFile(const std::string& title, const std::string& defaultName,
                                       std::span<const FileFilter> filters) override
    {
        questions.push_back({title, defaultName, labels(filters)});
        return saveAnswer;
    }
    std::optional<std::string> openFile(const std::string& title, std::span<const FileFilter> filters) override
    {
        questions.push_back({title, {}, labels(filters)});
        return openAnswer;
    }

    std::optional<ChosenFile> saveAnswer;
    std::optional<std::string> openAnswer;
    std::vector<Question> questions;

private:
    static std::vector<std::string> labels(std::span<const FileFilter> filters)
    {
        std::vector<std::string> result;
        for (const FileFilter& filter : filters)
            result.push_back(filter.label);
        return result;
    }
};

} // namespace servosel::test
