// Whether floating-point textures can be filtered: when the render test runs, and remembering its answer.

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/core/utility/ScopeExit.h"

namespace QOR::OGL {
namespace {

/// Runs the test unless it has run before. One that throws has answered false, for good.
template <class Test>
bool answerOnce(bool& tested, bool& answer, Test test)
{
    if (!tested) {
        bool passed = false;
        ignoreFailure([&] { passed = test(); });
        answer = passed;
        tested = true;
    }
    return answer;
}

} // namespace

bool ExtensionManager::supportsFloatFiltering()
{
    return answerOnce(floatFilteringTested_, floatFiltering_, [this] { return testFloatFiltering(); });
}

bool ExtensionManager::supportsHalfFiltering()
{
    return isSupported(GL_EXT_GPU_SHADER4) &&
           answerOnce(halfFilteringTested_, halfFiltering_, [this] { return testHalfFiltering(); });
}

bool ExtensionManager::testFloatFiltering()
{
    return supportsFloatingPointTextures() && testTextureFiltering(Texture::INTERNAL_FORMAT_RGBA32F);
}

bool ExtensionManager::testHalfFiltering()
{
    return supports16BitFloat() && testTextureFiltering(Texture::INTERNAL_FORMAT_RGBA16F);
}

} // namespace QOR::OGL
