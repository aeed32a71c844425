#pragma once

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

namespace QOR::OGL {

struct ExtensionManagerAccess {
    /// Makes the current context's manager, which ends with the test, claim what an old driver would.
    static void Pretend(unsigned int major, unsigned int minor, std::set<OpenGLExtension> supported)
    {
        ExtensionManager& real = *ExtensionManager::Instance();
        real.majorVersion_ = major;
        real.minorVersion_ = minor;
        real.supportedExtensions_ = std::move(supported);
        real.nonPowerOfTwo_ = real.isSupported(GL_ARB_TEXTURE_NON_POWER_OF_TWO);
    }

    /// Makes the current context's manager claim one extension more, or one less.
    static void SetSupported(OpenGLExtension id, bool supported)
    {
        std::set<OpenGLExtension>& set = ExtensionManager::Instance()->supportedExtensions_;
        if (supported)
            set.insert(id);
        else
            set.erase(id);
    }
};

} // namespace QOR::OGL
