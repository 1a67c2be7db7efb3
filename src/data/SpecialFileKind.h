#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

// What a file of that mode is when it is no regular file, as the user is told it: "文件夹", "管道",
// "设备", "套接字"; none for a regular file. Such a file is never copied to or from: a copy would replace
// a device or a pipe with a plain file, and reading or writing a pipe waits for another program.
std::optional<QString> SpecialFileKind(mode_t mode);
