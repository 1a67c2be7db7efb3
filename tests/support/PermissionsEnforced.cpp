#include "support/PermissionsEnforced.h"

#include <QFile>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The overrides of the file permission checks. Capabilities are per thread, and the raw system call
// changes only the calling one, which is the thread that runs the test and its database work.
constexpr uint32_t PermissionOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool readCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced() {
    __user_cap_data_struct data[2] = {};
    if (!readCapabilities(data)) return;
    effective_[0] = data[0].effective;
    effective_[1] = data[1].effective;
    if ((data[0].effective & PermissionOverrides) == 0) return;
    data[0].effective &= ~PermissionOverrides;
    dropped_ = writeCapabilities(data);
}

PermissionsEnforced::~PermissionsEnforced() {
    if (!dropped_) return;
    __user_cap_data_struct data[2] = {};
    if (!readCapabilities(data)) return;
    // Still permitted, so the thread may raise them again.
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    writeCapabilities(data);
}

WriteProtected::WriteProtected(const QString& path) : path_(path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return;
    mode_ = status.st_mode & 07777;
    ::chmod(QFile::encodeName(path).constData(), mode_ & ~(S_IWUSR | S_IWGRP | S_IWOTH));
}

WriteProtected::~WriteProtected() {
    if (mode_ != 0) ::chmod(QFile::encodeName(path_).constData(), mode_);
}
