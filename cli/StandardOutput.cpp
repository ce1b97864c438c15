/*
 * Flushes the output and calls `close` when given, then reports a failure on `err`, turning a
 * success status into kExitDataError.
 */
#include "StandardOutput.h"

#include "CliApp.h"
#include "i18n/Translate.h"
#include "presentation/FileErrorText.h"

#include <cerrno>

namespace servosel::cli {

int finishOutput(std::ostream& out, std::ostream& err, const std::function<bool()>& close, int status)
{
    // Cleared so that an earlier call's leftover errno is not reported as the reason.
    errno = 0;
    if (out.flush() && (!close || close()))
        return status;
    // The system's reason, when the failing call left one.
    const int error = errno;
    err << "servosel-cli: "
        << (error != 0 ? fillIn(translate("StandardOutput", "输出未能完整写入标准输出（%1）"), {fileErrorText(FileError{error})})
                       : translate("StandardOutput", "输出未能完整写入标准输出"))
        << '\n';
    return status == kExitOk ? kExitDataError : status;
}

} // namespace servosel::cli
