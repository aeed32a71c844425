#pragma once

#include "qor/Export.h"
#include "qor/core/math/Vector.h"

#include <cstddef>
#include <vector>

namespace QOR::OGL {

/// A read-only record of the "current values" of OpenGL 2.0: colour, normal, raster position and so on.
class QOR_API StateObject_2_0 {
public:
    /// OpenGL's initial values, with as many texture-coordinate sets as the current context has
    /// (glGetIntegerv).
    StateObject_2_0();
    StateObject_2_0(const StateObject_2_0& other);
    StateObject_2_0& operator=(const StateObject_2_0& other);
    virtual ~StateObject_2_0();

    /// A record with the current colour of the current context (glGetFloatv).
    ///
    /// Only the colour is read: every other value is the initial one.
    static StateObject_2_0 CurrentState();

    /// @name The attributes of the next vertex
    /// @{
    float4 currentColor() const { return currentColor_; }
    float4 currentSecondaryColor() const { return currentSecondaryColor_; }
    float currentIndex() const { return currentIndex_; }
    float3 currentNormal() const { return currentNormal_; }
    float currentFogCoord() const { return currentFogCoord_; }
    bool edgeFlag() const { return edgeFlag_; }
    /// @throws InternalException unless `iTexture` is below maxTextureCoords().
    float4 currentTextureCoords(std::size_t iTexture) const;
    /// @}

    /// @name The raster position and its attributes
    /// @{
    float4 currentRasterPosition() const { return currentRasterPosition_; }
    float currentRasterDistance() const { return currentRasterDistance_; }
    float4 currentRasterColor() const { return currentRasterColor_; }
    float currentRasterIndex() const { return currentRasterIndex_; }
    bool currentRasterPositionValid() const { return currentRasterPositionValid_; }
    /// @throws InternalException unless `iTexture` is below maxTextureCoords().
    float4 currentRasterTextureCoords(std::size_t iTexture) const;
    /// @}

    /// The number of texture-coordinate sets.
    std::size_t maxTextureCoords() const { return maxTextureCoords_; }

    /// The number of the active texture unit, which is 0 in every record.
    std::size_t activeTexture() const { return activeTexture_; }

private:
    float4 currentColor_{1.0f, 1.0f, 1.0f, 1.0f};
    float4 currentSecondaryColor_{0.0f, 0.0f, 0.0f, 1.0f};
    float currentIndex_ = 1.0f;
    std::size_t maxTextureCoords_;
    std::vector<float4> currentTextureCoords_;
    float3 currentNormal_{0.0f, 0.0f, 1.0f};
    float currentFogCoord_ = 0.0f;
    float4 currentRasterPosition_{0.0f, 0.0f, 0.0f, 1.0f};
    float currentRasterDistance_ = 0.0f;
    float4 currentRasterColor_{1.0f, 1.0f, 1.0f, 1.0f};
    float currentRasterIndex_ = 1.0f;
    std::vector<float4> currentRasterTextureCoords_;
    bool currentRasterPositionValid_ = true;
    bool edgeFlag_ = true;
    std::size_t activeTexture_ = 0;
};

} // namespace QOR::OGL
