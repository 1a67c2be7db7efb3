#pragma once

#include <QString>

// The file made unchangeable for the life of the object: the system refuses every write into it, through a
// descriptor opened before as well, as on a disk made read-only while the program runs. Only a process
// with the right to set the flag, on a file system that has it, can; made() tells whether it was.
class UnchangeableFile {
public:
    explicit UnchangeableFile(const QString& path);
    ~UnchangeableFile();
    UnchangeableFile(const UnchangeableFile&) = delete;
    UnchangeableFile& operator=(const UnchangeableFile&) = delete;
    bool made() const { return made_; }

private:
    QString path_;
    bool made_ = false;
};
