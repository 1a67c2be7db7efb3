#pragma once

#include <QString>
#include <cstdint>

// While it lives, the permissions of files and folders hold for the calling thread even when the
// tests run as root, whose capabilities would otherwise let it write a read-only file or create a
// file in a read-only folder. Without those capabilities (an ordinary account) it changes nothing.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    uint32_t effective_[2] = {};
    bool dropped_ = false;
};

// Takes every write permission from a file or folder for the life of the object, and gives back the
// permissions it had.
class WriteProtected {
public:
    explicit WriteProtected(const QString& path);
    ~WriteProtected();
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;

private:
    QString path_;
    unsigned mode_ = 0;
};
