#include "Engine/Platform/ProgramDirectory.h"

#include <filesystem>

bool SetWorkingDirectoryToProgram()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path())
        return false;
    std::filesystem::current_path(program.parent_path(), error);
    return !error;
}
