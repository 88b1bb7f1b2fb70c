// Releases the GL context and the window after the last test, before exit:
// the leak checker runs at exit and stops every thread, and Mesa's software
// rasteriser threads, still alive with the context, made it crash now and then.
#include "Engine/Core/Engine.h"

#include <gtest/gtest.h>

namespace
{
class GLTeardown : public ::testing::Environment
{
public:
    void TearDown() override { ReleaseGLContextAndWindow(); }
};

const auto* const gTeardown = ::testing::AddGlobalTestEnvironment(new GLTeardown());
}
