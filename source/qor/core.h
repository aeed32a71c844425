#pragma once

// The core of QOR: start-up, exceptions, allocation hooks and value types.

#include "qor/core/CoreLibrary.h"
#include "qor/core/exceptions/Assert.h"
#include "qor/core/exceptions/ExceptionBase.h"
#include "qor/core/exceptions/InternalException.h"
#include "qor/core/exceptions/LogicalException.h"
#include "qor/core/math/Half.h"
#include "qor/core/math/Vector.h"
#include "qor/core/math/VectorArrays.h"
#include "qor/core/math/region_2d/BoundingRect.h"
#include "qor/core/math/region_2d/BoundingRegion.h"
#include "qor/core/math/region_2d/IntegerRect.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/memory/QORMemoryPrivate.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/core/utility/ScopedPtr.h"
#include "qor/core/utility/SharedPtr.h"
