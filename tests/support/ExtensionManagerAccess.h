#pragma once

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include <set>
#include <string>
#include <utility>

namespace QOR::OGL {

/// Tells a manager what a driver might report: one of its own that begins blank, or the current context's.
struct ExtensionManagerAccess {
    static constexpr auto ClassifyVendor = ExtensionManager::ClassifyVendor;
    static constexpr auto TokenizeExtensionString = ExtensionManager::TokenizeExtensionString;

    explicit ExtensionManagerAccess(std::set<OpenGLExtension> supported = {})
    {
        manager.supportedExtensions_ = std::move(supported);
    }

    void setVersion(const std::string& text)
    {
        ExtensionManager::TokenizeVersionString(text, manager.majorVersion_, manager.minorVersion_,
                                                manager.releaseVersion_, manager.additionalVersionInfo_);
    }

    void loadVersions() { manager.loadVersions(); }
    void loadGLExtensions() { manager.loadGLExtensions(); }
    void require(OpenGLExtension id) { manager.tryInitializing(id, true); }

    static bool CreatesWithAttributes(const ExtensionManager& real)
    {
        return real.getWglCreateContextAttribsPtr();
    }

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

    ExtensionManager manager;
};

} // namespace QOR::OGL
