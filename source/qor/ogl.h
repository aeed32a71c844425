#pragma once

// The OpenGL layer: start-up, contexts and objects. The large interfaces of the interception chains are left
// out; a host that calls through a chain or decorates it includes them from qor/qor_ogl/extensionator.

#include "qor/core.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/LibraryOGL.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/TokenName.h"
#include "qor/qor_ogl/ogl/BufferFormat.h"
#include "qor/qor_ogl/ogl/Context.h"
#include "qor/qor_ogl/ogl/ContextOffscreen.h"
#include "qor/qor_ogl/ogl/ContextWindowed.h"
#include "qor/qor_ogl/ogl/ContextWrapped.h"
#include "qor/qor_ogl/ogl/ProgramOGL.h"
#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"
#include "qor/qor_ogl/ogl/Shader.h"
