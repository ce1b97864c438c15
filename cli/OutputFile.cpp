#include "OutputFile.h"

#include "data/AtomicFile.h"

namespace servosel::cli {

Result<void, FileError> writeOutputFile(const CommandContext& context, const std::string& path,
                                        std::string_view bytes)
{
    if (path == kStandardOutputName) {
        // Whether it reached standard output is checked once, when the command ends.
        context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return {};
    }
    return writeFileAtomically(path, bytes);
}

} // namespace servosel::cli
