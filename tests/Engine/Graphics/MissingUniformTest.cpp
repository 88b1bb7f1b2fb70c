/*
 * Checks that a missing uniform is reported once for each pair of program and name, however many
 * frames ask for it. The programs are built without shaders, as nothing is drawn, and the optional
 * third argument ends the message.
 */
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Shader.h"

#include <gtest/gtest.h>

namespace
{
TEST(MissingUniformTest, IsReportedOncePerProgramAndName)
{
    ShaderProgram first(nullptr, nullptr);
    ShaderProgram second(nullptr, nullptr);
    ClearLog();
    ::testing::internal::CaptureStdout();
    for (int frame = 0; frame < 100; ++frame)
    {
        ReportMissingUniform(&first, "mvp", ".");
        ReportMissingUniform(&first, "Color");
    }
    ReportMissingUniform(&second, "mvp", ".");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Uniformmvpnot found.\nUniformColornot found\nUniformmvpnot found.\n");
    EXPECT_EQ(GetLogText(), printed) << "the log file has it too";
    ClearLog();
}
}
