#pragma once

namespace QOR::OCL {

/// A function for the runtime to call, on a thread of its choosing, with the data to hand back to it.
///
/// Both go to the runtime unchanged, and the host keeps the data alive for as long as the call may come.
template <typename Function>
class Notification {
public:
    /// Without arguments, asks for no notification.
    Notification(Function* function = nullptr, void* userData = nullptr)
        : pf_notify_(function), user_data_(userData)
    {}

    /// The function, or null.
    Function* pf_notify() const { return pf_notify_; }

    /// The function's last argument.
    void* user_data() const { return user_data_; }

private:
    Function* pf_notify_;
    void* user_data_;
};

} // namespace QOR::OCL
