#pragma once

/// Expands `X(name, (parameters), (arguments))` for each of the 136 uniform setters. ProgramImpl and
/// ProgramImplCore declare their setters from this list, and Program forwards its own by it.
///
/// The order is that of ProgramImpl's virtual operations, and so part of the library's binary interface.
#define QOR_UNIFORM_SETTERS(X)                                                                               \
    QOR_UNIFORM_SETTERS_WITH_SUFFIX(X, )                                                                     \
    QOR_UNIFORM_SETTERS_WITH_SUFFIX(X, _Unsafe)

#define QOR_UNIFORM_SETTERS_WITH_SUFFIX(X, suffix)                                                           \
    QOR_UNIFORM_PLAIN(X, setUniform##suffix, const char*)                                                    \
    QOR_UNIFORM_PLAIN(X, setUniform##suffix, int)                                                            \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_SAMPLER, X, setUniformSampler1D##suffix)                    \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_SAMPLER, X, setUniformSampler2D##suffix)                    \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_SAMPLER, X, setUniformSampler2DRECT##suffix)                \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_SAMPLER, X, setUniformSampler3D##suffix)                    \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_ARRAYS, X, setUniform2##suffix)                             \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_ARRAYS, X, setUniform3##suffix)                             \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_ARRAYS, X, setUniform4##suffix)                             \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_MATRIX, X, setUniformMatrix2##suffix)                       \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_MATRICES, X, setUniformMatrices2##suffix)                   \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_MATRIX, X, setUniformMatrix3##suffix)                       \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_MATRICES, X, setUniformMatrices3##suffix)                   \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_MATRIX, X, setUniformMatrix4##suffix)                       \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_MATRICES, X, setUniformMatrices4##suffix)

#define QOR_UNIFORM_BY_NAME_AND_LOCATION(FORMS, X, name) FORMS(X, name, const char*) FORMS(X, name, int)

// In the forms below, Key is the type that addresses the uniform: its name or its location.

#define QOR_UNIFORM_PLAIN(X, name, Key)                                                                      \
    QOR_UNIFORM_ARRAYS(X, name, Key)                                                                         \
    QOR_UNIFORM_VECTORS(X, name, Key, bool)                                                                  \
    QOR_UNIFORM_VECTORS(X, name, Key, unsigned char)                                                         \
    QOR_UNIFORM_VECTORS(X, name, Key, int)                                                                   \
    QOR_UNIFORM_VECTORS(X, name, Key, float)

#define QOR_UNIFORM_VECTORS(X, name, Key, T)                                                                 \
    X(name, (Key uniform, T x, T y, T z, T w), (uniform, x, y, z, w))                                        \
    X(name, (Key uniform, T x, T y, T z), (uniform, x, y, z))                                                \
    X(name, (Key uniform, T x, T y), (uniform, x, y))                                                        \
    X(name, (Key uniform, T x), (uniform, x))

#define QOR_UNIFORM_ARRAYS(X, name, Key)                                                                     \
    X(name, (Key uniform, int count, int* values), (uniform, count, values))                                 \
    X(name, (Key uniform, int count, float* values), (uniform, count, values))

#define QOR_UNIFORM_SAMPLER(X, name, Key) X(name, (Key uniform, int unit), (uniform, unit))

#define QOR_UNIFORM_MATRIX(X, name, Key)                                                                     \
    X(name, (Key uniform, const float* values, unsigned char transpose), (uniform, values, transpose))

#define QOR_UNIFORM_MATRICES(X, name, Key)                                                                   \
    X(name, (Key uniform, int count, const float* values, unsigned char transpose),                          \
      (uniform, count, values, transpose))
