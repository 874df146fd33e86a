#pragma once
// Root reads and writes files whatever their mode, so a file of mode 000
// stops nobody in a test run as root. Without the two capabilities behind
// that (CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH), root meets file modes as
// any user does; other users have nothing to drop.
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace testsupport {

constexpr std::uint32_t FILE_ACCESS_OVERRIDE = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

// While it lives, this process's effective capabilities lack the two; they
// are still permitted, so the destructor takes them back.
class WithoutFileAccessOverride {
public:
    WithoutFileAccessOverride() {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        if (syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~FILE_ACCESS_OVERRIDE;
        bDropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutFileAccessOverride() {
        if (bDropped) syscall(SYS_capset, &header, saved);
    }
    WithoutFileAccessOverride(const WithoutFileAccessOverride&) = delete;
    WithoutFileAccessOverride& operator=(const WithoutFileAccessOverride&) = delete;

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool bDropped = false;
};

// For a child about to start a program: takes the two out of the bounding
// set, so the program never gets them. False when that was refused.
inline bool dropFileAccessOverrideForGood() {
    if (geteuid() != 0) return true;
    return prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

}  // namespace testsupport
