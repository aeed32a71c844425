#pragma once

#include "qor/Export.h"

namespace QOR::OGL {

class Texture1D;
class Texture2D;
class Texture2DArray;
class Texture3D;
class TextureRECT;

namespace internal {
struct TextureUnitTable;
} // namespace internal

/// One texture unit: binds textures, and enables targets for fixed-function texturing.
///
/// A unit never makes itself active. Every operation acts on the unit that is, so select it first:
/// @code
/// TextureState::SetActiveTextureUnit(1);
/// TextureUnit::Unit(1)->bind(&texture);
/// @endcode
class QOR_API TextureUnit {
public:
    /// How fixed-function texturing combines texel and fragment; each stands for the OpenGL value of its
    /// name.
    enum Environment : int { ENV_ADD, ENV_BLEND, ENV_COMBINE, ENV_DECAL, ENV_MODULATE, ENV_REPLACE };

    TextureUnit(const TextureUnit&) = delete;

    /// Copies nothing, since a unit holds no state.
    TextureUnit& operator=(const TextureUnit&) = default;

    /// Unit number `n`, which lives as long as the library. Calls no OpenGL.
    /// @throws InternalException if `n` is 256 or more.
    static TextureUnit* Unit(unsigned int n);

    /// @name Binding a texture at the target of its class (glBindTexture)
    /// @throws InternalException if the texture is null.
    /// @{
    void bind(const Texture1D* texture) const;
    void bind(const Texture2D* texture) const;
    void bind(const Texture3D* texture) const;
    void bind(const Texture2DArray* texture) const;
    void bind(const TextureRECT* texture) const;
    /// @}

    /// @name Unbinding: each binds the name 0 at one target
    /// @{
    void bind1DDefault() const;
    void bind2DDefault() const;
    void bind3DDefault() const;
    void bind2DArrayDefault() const;
    void bindRECTDefault() const;
    /// @}

    /// @name Fixed-function texturing from a target (glEnable, glDisable, glIsEnabled)
    /// Shaders sample a bound texture without this.
    /// @{
    void enable1D() const;
    void enable2D() const;
    void enable3D() const;
    void enableRECT() const;
    void disable1D() const;
    void disable2D() const;
    void disable3D() const;
    void disableRECT() const;
    bool isEnabled1D() const;
    bool isEnabled2D() const;
    bool isEnabled3D() const;
    bool isEnabledRECT() const;
    /// @}

    /// Sets the texture environment mode (glTexEnvi).
    void setEnv(Environment mode) const;

    /// @name Translation to and from OpenGL's environment modes
    /// @throws InternalException for a value without a counterpart.
    /// @{
    static unsigned int Environment2GL(Environment mode);
    static Environment GL2Environment(unsigned int mode);
    /// @}

private:
    friend struct internal::TextureUnitTable;

    explicit TextureUnit() = default;

    /// Whether this is the active unit.
    bool verifyActiveTexture() const;
};

} // namespace QOR::OGL
