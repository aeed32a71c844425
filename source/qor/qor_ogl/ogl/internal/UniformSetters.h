#pragma once

/// Expands `X(setter, (parameters), (arguments))` for each of the 136 uniform setters. ProgramImpl and
/// ProgramImplCore declare their setters from this list, and Program forwards its own by it.
///
/// The order is that of ProgramImpl's virtual operations, and so part of the library's binary interface.
#define QOR_UNIFORM_SETTERS(X)                                                                               \
    QOR_UNIFORM_SETTERS_WITH_SUFFIX(X, )                                                                     \
    QOR_UNIFORM_SETTERS_WITH_SUFFIX(X, _Unsafe)

#define QOR_UNIFORM_SETTERS_WITH_SUFFIX(X, suffix)                                                           \
    QOR_UNIFORM_PLAIN(X, setUniform##suffix, const char*, name)                                              \
    QOR_UNIFORM_PLAIN(X, setUniform##suffix, int, location)                                                  \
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

/// Expands `X(setter, (parameters), (arguments))` for each of the 32 array setters that take pointers to
/// const. ProgramImpl declares them after its last operation, so that the others keep their places in its
/// table of virtual functions.
#define QOR_UNIFORM_CONST_ARRAY_SETTERS(X)                                                                   \
    QOR_UNIFORM_CONST_ARRAY_SETTERS_WITH_SUFFIX(X, )                                                         \
    QOR_UNIFORM_CONST_ARRAY_SETTERS_WITH_SUFFIX(X, _Unsafe)

#define QOR_UNIFORM_CONST_ARRAY_SETTERS_WITH_SUFFIX(X, suffix)                                               \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_CONST_ARRAYS, X, setUniform##suffix)                        \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_CONST_ARRAYS, X, setUniform2##suffix)                       \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_CONST_ARRAYS, X, setUniform3##suffix)                       \
    QOR_UNIFORM_BY_NAME_AND_LOCATION(QOR_UNIFORM_CONST_ARRAYS, X, setUniform4##suffix)

#define QOR_UNIFORM_BY_NAME_AND_LOCATION(FORMS, X, setter)                                                   \
    FORMS(X, setter, const char*, name) FORMS(X, setter, int, location)

// In the forms below, `Key key` is the parameter that addresses the uniform: its name or its location.

#define QOR_UNIFORM_PLAIN(X, setter, Key, key)                                                               \
    QOR_UNIFORM_ARRAYS(X, setter, Key, key)                                                                  \
    QOR_UNIFORM_VECTORS(X, setter, Key, key, bool)                                                           \
    QOR_UNIFORM_VECTORS(X, setter, Key, key, unsigned char)                                                  \
    QOR_UNIFORM_VECTORS(X, setter, Key, key, int)                                                            \
    QOR_UNIFORM_VECTORS(X, setter, Key, key, float)

#define QOR_UNIFORM_VECTORS(X, setter, Key, key, T)                                                          \
    X(setter, (Key key, T x, T y, T z, T w), (key, x, y, z, w))                                              \
    X(setter, (Key key, T x, T y, T z), (key, x, y, z))                                                      \
    X(setter, (Key key, T x, T y), (key, x, y))                                                              \
    X(setter, (Key key, T x), (key, x))

#define QOR_UNIFORM_ARRAYS(X, setter, Key, key) QOR_UNIFORM_ARRAYS_OF(X, setter, Key, key, )
#define QOR_UNIFORM_CONST_ARRAYS(X, setter, Key, key) QOR_UNIFORM_ARRAYS_OF(X, setter, Key, key, const)

#define QOR_UNIFORM_ARRAYS_OF(X, setter, Key, key, qualifier)                                                \
    X(setter, (Key key, int count, qualifier int* values), (key, count, values))                             \
    X(setter, (Key key, int count, qualifier float* values), (key, count, values))

#define QOR_UNIFORM_SAMPLER(X, setter, Key, key) X(setter, (Key key, int unit), (key, unit))

#define QOR_UNIFORM_MATRIX(X, setter, Key, key)                                                              \
    X(setter, (Key key, const float* values, unsigned char transpose), (key, values, transpose))

#define QOR_UNIFORM_MATRICES(X, setter, Key, key)                                                            \
    X(setter, (Key key, int count, const float* values, unsigned char transpose),                            \
      (key, count, values, transpose))
