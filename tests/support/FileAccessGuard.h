#pragma once
// Tests of unreadable folders run as root, and root reads every folder whatever its mode. This
// guard takes the two capabilities that allow that (override of the permission bits, and of
// read and search) out of the calling thread's effective set for its lifetime, and puts them
// back afterwards. Tests still probe with opendir and skip when the folder stays readable.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

class FileAccessGuard {
public:
    FileAccessGuard()
    {
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, FSaved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, FSaved, sizeof reduced);
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        header = {_LINUX_CAPABILITY_VERSION_3, 0};
        FActive = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~FileAccessGuard()
    {
        if (!FActive)
            return;
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, FSaved);
    }
    FileAccessGuard(const FileAccessGuard&) = delete;
    FileAccessGuard& operator=(const FileAccessGuard&) = delete;

private:
    __user_cap_data_struct FSaved[2] {};
    bool FActive = false;
};
