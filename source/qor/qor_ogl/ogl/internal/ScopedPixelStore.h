#pragma once

namespace QOR::OGL {

class PixelUnpackParameters;

} // namespace QOR::OGL

namespace QOR::OGL::internal {

/// Saves the pixel-store state on the client attribute stack and changes it for one transfer.
///
/// restore() ends the successful path and reports its own failure; on a failing path the destructor pops the
/// state quietly.
class ScopedPixelStore {
public:
    /// Applies `params`.
    explicit ScopedPixelStore(const PixelUnpackParameters& params);

    /// Sets `parameter`, which is GL_PACK_ALIGNMENT or GL_UNPACK_ALIGNMENT.
    /// @throws InternalException, before anything is saved, unless `alignment` is 1, 2, 4 or 8.
    ScopedPixelStore(unsigned int parameter, unsigned int alignment);

    ScopedPixelStore(const ScopedPixelStore&) = delete;
    ScopedPixelStore& operator=(const ScopedPixelStore&) = delete;
    ~ScopedPixelStore();

    /// Pops the saved state.
    void restore();

    /// Leaves the saved state on the stack, for the caller to pop.
    void dismiss() { pushed_ = false; }

private:
    ScopedPixelStore() = default;

    void push();

    bool pushed_ = false;
};

} // namespace QOR::OGL::internal
