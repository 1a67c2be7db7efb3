#pragma once

#include <QString>

// Whether two paths reach one file: the same device and inode when both exist (a link, another spelling
// of the folder), otherwise the same path once cleaned.
bool SameFile(const QString& one, const QString& other);
