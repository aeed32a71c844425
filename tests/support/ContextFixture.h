#pragma once

#include "qor/core/CoreLibrary.h"
#include "qor/qor_ogl/LibraryOGL.h"
#include "qor/qor_ogl/ogl/ContextOffscreen.h"

#include <gtest/gtest.h>

namespace QOR::Test {

/// The core and the OpenGL library, initialized anew for each test.
class LibraryFixture : public ::testing::Test {
private:
    Core::AutoInitializer core_;
    OGL::AutoInitializer library_;
};

/// The library initialized, and an offscreen context on the real driver current.
class ContextFixture : public LibraryFixture {
protected:
    ContextFixture() { context.makeCurrent(); }

    OGL::ContextOffscreen context;
};

} // namespace QOR::Test
