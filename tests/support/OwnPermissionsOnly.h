#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// While it lives, file modes bind this process as they bind an app on a phone, even the superuser's.
class OwnPermissionsOnly {
public:
    OwnPermissionsOnly() {
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved), std::end(saved), std::begin(reduced));
        reduced[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, reduced);
    }
    ~OwnPermissionsOnly() { syscall(SYS_capset, &header, saved); }
    OwnPermissionsOnly(const OwnPermissionsOnly&) = delete;
    OwnPermissionsOnly& operator=(const OwnPermissionsOnly&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[_LINUX_CAPABILITY_U32S_3]{};
};
