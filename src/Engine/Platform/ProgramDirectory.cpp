/*
 * Moves the process to the directory holding its content, so relative paths work wherever it was
 * started. The program's path comes from the /proc/self/exe link.
 */
#include "Engine/Platform/ProgramDirectory.h"

namespace
{
// Installed copies keep their content here, relative to the program's directory.
const std::filesystem::path kInstalledContent = std::filesystem::path("..") / "share" / "quib";
}

std::filesystem::path ContentDirectoryFor(const std::filesystem::path& program)
{
    if (!program.has_parent_path())
        return {};
    std::error_code error;
    const std::filesystem::path beside = program.parent_path();
    // The program's own directory wins. Otherwise /usr/bin/quib finds /usr/share/quib, if that
    // holds a Data directory.
    for (const std::filesystem::path& candidate : {beside, beside / kInstalledContent})
        if (std::filesystem::is_directory(candidate / "Data", error))
            return candidate.lexically_normal();
    // Without Data in either place the program's directory is still returned, so the caller does
    // not fail for that.
    return beside;
}

bool SetWorkingDirectoryToProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return false;
    const std::filesystem::path content = ContentDirectoryFor(program);
    if (content.empty())
        return false;
    std::filesystem::current_path(content, error);
    return !error;
}
