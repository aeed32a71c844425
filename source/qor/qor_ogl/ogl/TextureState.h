#pragma once

#include "qor/Export.h"

/// The texturing state of the current context that belongs to no single texture or unit.
namespace QOR::OGL::TextureState {

/// Selects the unit, counted from 0, on which textures and every TextureUnit act (glActiveTextureARB).
/// @throws ExceptionOGL if the context has no such unit.
QOR_API void SetActiveTextureUnit(unsigned int unit);
inline void setActiveTextureUnit(unsigned int unit)
{
    SetActiveTextureUnit(unit);
}

/// The number of the active unit (glGetIntegerv).
QOR_API unsigned int ActiveTextureUnit();
inline unsigned int activeTextureUnit()
{
    return ActiveTextureUnit();
}

/// The same as Texture::IsTargetSupported().
QOR_API bool IsTargetSupported(unsigned int target);

/// Whether textures may have extents that are not powers of two.
QOR_API bool SupportsNonPowerOfTwo();

} // namespace QOR::OGL::TextureState
