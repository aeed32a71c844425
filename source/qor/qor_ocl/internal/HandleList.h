#pragma once

#include "qor/qor_ocl/OpenCL.h"

#include <vector>

namespace QOR::OCL::internal {

/// The handles of some wrappers, as the count and array that OpenCL takes. Holds no references.
template <typename Object>
class HandleList {
public:
    using Handle = typename Object::Handle;

    explicit HandleList(const std::vector<Object>& objects)
    {
        handles_.reserve(objects.size());
        for (const Object& object : objects)
            handles_.push_back(object.id());
    }

    cl_uint count() const { return static_cast<cl_uint>(handles_.size()); }

    /// Null for an empty list, as OpenCL demands.
    const Handle* data() const { return handles_.empty() ? nullptr : handles_.data(); }

private:
    std::vector<Handle> handles_;
};

} // namespace QOR::OCL::internal
